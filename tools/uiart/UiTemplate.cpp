/*
 * Builds the parts of UI screens and writes them to disk: small functions make shapes, paint
 * anti-aliased pixels, and nest JSON components and objects into whole screens. Shapes go through
 * Shapes() to UiArt::Render, while the Draw functions paint straight onto a picture the caller
 * holds, through Blend. On the JSON side the widgets stand on Comp and Object, and TemplateText
 * turns a finished tree into text. WriteUiFiles saves texts and pictures under a content root, and
 * UiFilesDifferingFrom runs that same writer into a scratch folder to compare the result with the
 * files under the root.
 */
#include "tools/uiart/UiTemplate.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/render/ScreenCapture.h"

namespace tools {

using P = UiPalette;
using J = UiJson;

// Takes the full width and height and halves them, since UiShape holds half sizes: a 96 by 76 box
// is stored as 48 and 38.
UiShape Rounded(float cx, float cy, float w, float h, float r, engine::Color c) {
    return {UiShape::Kind::RoundedRect, cx, cy, w / 2, h / 2, r, c};
}
UiShape Circle(float cx, float cy, float radius, engine::Color c) {
    return {UiShape::Kind::Circle, cx, cy, radius, radius, 0, c};
}
UiShape Hexagon(float cx, float cy, float radius, engine::Color c) {
    return {UiShape::Kind::Hexagon, cx, cy, radius, radius, 0, c};
}
UiShape Cross(float cx, float cy, float halfLength, float halfThickness, engine::Color c) {
    return {UiShape::Kind::Cross, cx, cy, halfLength, halfLength, halfThickness, c};
}

// The end point goes into halfW and halfH as an absolute position, not an offset: a segment from
// 24, 64 to 84, 64 stores 84 and 64 there.
UiShape Segment(float x0, float y0, float x1, float y1, float halfThickness, engine::Color c) {
    return {UiShape::Kind::Segment, x0, y0, x1, y1, halfThickness, c};
}
// Angles are converted to radians without wrapping, so -90 to 90 stays a half turn through zero
// and 0 to 360 stays a full ring.
UiShape Arc(float cx, float cy, float radius, float fromDeg, float toDeg, float halfThickness, engine::Color c) {
    constexpr float kRadians = 0.0174532925f;
    UiShape s{UiShape::Kind::Arc, cx, cy, radius, radius, halfThickness, c};
    s.from = fromDeg * kRadians;
    s.to = toDeg * kRadians;
    return s;
}
UiShape Polygon(std::vector<glm::vec2> points, engine::Color c, float round) {
    UiShape s{UiShape::Kind::Polygon, 0, 0, 0, 0, round, c};
    s.points = std::move(points);
    return s;
}
// Takes any finished shape and turns it into a cut; the colour it was built with is dropped.
UiShape Erase(UiShape shape) {
    shape.erase = true;
    shape.color = P::White();
    return shape;
}

// Three layers, back to front. At h = 132 the lip spans y 3 to 125 and the face 10 to 128, so 7
// pixels of lip show under the face; the last shape is a faint white highlight in the upper half,
// its radius half its height so that its ends are round.
std::vector<UiShape> Button(float w, float h, engine::Color face, engine::Color lip) {
    const float r = (h - 12) / 2;
    return {Rounded(w / 2, h / 2 - 2, w - 8, h - 10, r, lip), Rounded(w / 2, h / 2 + 3, w - 8, h - 14, r, face),
            Rounded(w / 2, h / 2 + 14, w - 40, (h - 14) * 0.28f, (h - 14) * 0.14f, P::Hex(0xFFFFFF, 0.18f))};
}

engine::PixelData Shapes(int w, int h, std::vector<UiShape> shapes) {
    return UiArt::Render(UiSprite{"", w, h, std::move(shapes), {}});
}

// Source-over blending on colours not premultiplied by alpha. The mix is divided by the new alpha,
// so an edge over a clear pixel keeps its full colour: white at half coverage gives 255, 255, 255
// with alpha 128. Coverage may lie outside 0 to 1, which the Draw functions rely on, but x and y
// must be inside the picture because they index rgba directly.
void Blend(engine::PixelData& p, int x, int y, const engine::Color& c, float coverage) {
    const float sa = c.a * std::clamp(coverage, 0.0f, 1.0f);
    // Past this point sa is above zero, and so is na, which the mix divides by even over a clear
    // pixel.
    if (sa <= 0.0f) return;
    uint8_t* px = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
    const float da = px[3] / 255.0f;
    const float na = sa + da * (1.0f - sa);
    const auto mix = [&](int i, float s) {
        const float d = px[i] / 255.0f;
        px[i] = static_cast<uint8_t>(std::lround(std::clamp((s * sa + d * da * (1.0f - sa)) / na, 0.0f, 1.0f) * 255.0f));
    };
    mix(0, c.r);
    mix(1, c.g);
    mix(2, c.b);
    px[3] = static_cast<uint8_t>(std::lround(std::clamp(na, 0.0f, 1.0f) * 255.0f));
}

namespace {

// Projects q onto the line through a and b and clamps t to the segment, so beyond an end the
// distance is to that end point. A segment of zero length counts as the point a.
float SegmentDistance(glm::vec2 q, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 e = b - a;
    const float len2 = e.x * e.x + e.y * e.y;
    const float t = len2 > 0.0f ? std::clamp(((q.x - a.x) * e.x + (q.y - a.y) * e.y) / len2, 0.0f, 1.0f) : 0.0f;
    const glm::vec2 d = q - (a + e * t);
    return std::sqrt(d.x * d.x + d.y * d.y);
}

} // namespace

// Any winding works, as inside is found by counting edge crossings; where the outline overlaps
// itself, twice-covered areas count as outside. Fewer than three corners draw nothing.
void DrawPolygon(engine::PixelData& p, const std::vector<glm::vec2>& points, const engine::Color& c) {
    if (points.size() < 3) return;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const glm::vec2 q{x + 0.5f, y + 0.5f};
            float best = 1e9f;
            bool inside = false;
            // j trails i by one and starts at the last corner, so the closing edge is included.
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const glm::vec2 a = points[j], b = points[i];
                best = std::min(best, SegmentDistance(q, a, b));
                // A ray to the right of q flips inside at each edge it crosses. Comparing both
                // ends with the same strict test counts a corner shared by two edges once, and
                // rules out level edges before the division by b.y - a.y.
                if (((a.y > q.y) != (b.y > q.y)) && (q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x))
                    inside = !inside;
            }
            // Turns the distance to the outline into a soft edge one pixel wide: a pixel centre on
            // the outline gets 0.5, one 0.25 inside gets 0.75, and one 0.5 or more outside gets
            // nothing.
            Blend(p, x, y, c, 0.5f + (inside ? best : -best));
        }
    }
}

// The ends come out round, because the distance past an end is measured to the end point. With
// halfThickness 3, coverage is full up to 2.5 pixels from the line, half at 3 and gone at 3.5.
void DrawSegment(engine::PixelData& p, glm::vec2 a, glm::vec2 b, float halfThickness, const engine::Color& c) {
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            Blend(p, x, y, c, 0.5f + halfThickness - SegmentDistance({x + 0.5f, y + 0.5f}, a, b));
}

// The radius comes from the width alone, so a picture wider than it is tall cuts the glow off at
// its top and bottom.
void DrawGlow(engine::PixelData& p, const engine::Color& c) {
    const float cx = p.width / 2.0f, cy = p.height / 2.0f, r = p.width / 2.0f;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / r;
            const float t = std::clamp(1.0f - d, 0.0f, 1.0f);
            // Smoothstep falloff, flat at the centre and at the rim: halfway out, t = 0.5 gives
            // exactly half strength.
            Blend(p, x, y, c, t * t * (3.0f - 2.0f * t));
        }
}

J Vec(float x, float y) { return J::array({x, y}); }

// Leaves out the "fields" key when there are none, so a caller that adds fields later, as
// IconButtonObject does, has to create it.
J Comp(const std::string& type, J fields) {
    J c;
    c["type"] = type;
    if (!fields.empty()) c["fields"] = std::move(fields);
    return c;
}

// "active" is written only when false and "children" only when there are some, which keeps the
// templates short.
J Object(const std::string& name, J components, J children, bool active) {
    J o;
    o["name"] = name;
    if (!active) o["active"] = false;
    o["components"] = std::move(components);
    if (!children.empty()) o["children"] = std::move(children);
    return o;
}

J Rect(float w, float h, float x, float y, J anchor) {
    return Comp("RectTransform", {{"anchorMin", anchor}, {"anchorMax", anchor}, {"sizeDelta", Vec(w, h)},
                                  {"anchoredPosition", Vec(x, y)}});
}

J Stretch() { return Comp("RectTransform", {{"anchorMin", Vec(0, 0)}, {"anchorMax", Vec(1, 1)}, {"sizeDelta", Vec(0, 0)}}); }

// With a border the sprite becomes an object with the same inset on all four sides and the type
// "Sliced"; at zero or below it is just the texture name and no type is written.
J Picture(const std::string& texture, const std::string& color, bool raycast, int border) {
    J f;
    if (border > 0) {
        f["sprite"] = {{"texture", texture}, {"border", J::array({border, border, border, border})}};
        f["type"] = "Sliced";
    } else {
        f["sprite"] = texture;
    }
    f["color"] = color;
    f["raycastTarget"] = raycast;
    return Comp("Image", std::move(f));
}

// Starts empty, with fillAmount 0, and ignores raycasts.
J Bar(const std::string& texture) {
    return Comp("Image", {{"sprite", texture}, {"color", kUiWhite}, {"raycastTarget", false}, {"type", "Filled"},
                          {"fillMethod", "Horizontal"}, {"fillOrigin", 0}, {"fillAmount", 0.0f}});
}

// The best-fit range runs from half the size up to the size, in whole numbers: 60 allows 30 to 60,
// and 45 allows 22 to 45.
J Label(const std::string& text, int size, const std::string& color, const std::string& align) {
    return Comp("Text", {{"text", text},
                         {"font", "en"},
                         {"fontSize", size},
                         {"resizeTextForBestFit", true},
                         {"resizeTextMinSize", size / 2},
                         {"resizeTextMaxSize", size},
                         {"alignment", align},
                         {"color", color},
                         {"raycastTarget", false}});
}

// The path has to name the object that holds the Text component, so renaming or moving that object
// means changing the path too. The two format fields appear only when there are values.
J Localized(const std::string& key, const std::string& path, std::vector<std::string> format) {
    J f{{"LocalizationKey", key}};
    if (!format.empty()) {
        f["IsNeedFormat"] = true;
        f["FormatValues"] = format;
    }
    f["TmpUGUI"] = path;
    return Comp("LocalizationBind", std::move(f));
}

J TextObject(const std::string& name, const std::string& path, const std::string& key, const std::string& text,
             int size, float w, float h, float x, float y, const std::string& color, std::vector<std::string> format) {
    return Object(name, J::array({Rect(w, h, x, y), Label(text, size, color), Localized(key, path, std::move(format))}));
}

// Scales the font size by 2.12 and rounds up to the next ten: size 60 gives 127.2, so 130.
float TitleHeight(int size) {
    return std::ceil(static_cast<float>(size) * 2.12f / 10.0f) * 10.0f;
}

J TitleObject(const std::string& path, const std::string& key, const std::string& text, int size, float w, float x,
              float y, const std::string& color) {
    return TextObject("Title", path, key, text, size, w, TitleHeight(size), x, y, color);
}

// The path is the button's own; the label's path is made by adding "/Text", which must match the
// child's name. The picture takes raycasts and the label does not.
J ButtonObject(const std::string& name, const std::string& path, const std::string& texture, const std::string& key,
               const std::string& text, float w, float h, float x, float y) {
    return Object(name, J::array({Rect(w, h, x, y), Picture(texture, kUiWhite, true, 56), Comp("ButtonCustomized")}),
                  J::array({TextObject("Text", path + "/Text", key, text, 60, w - 40, h - 30, 0, 6, kUiWhite)}));
}

// Lays out icon and text around x = 0. At w = 400 the icon spans -176 to -100 and the text box -88
// to 172, leaving 24 before the icon, 12 between them and 28 after the text. Changing kIcon moves
// and resizes both together.
J IconButtonObject(const std::string& name, const std::string& path, const std::string& texture, const std::string& icon,
                   const std::string& key, const std::string& text, float w, float h, float x, float y, bool turns) {
    constexpr float kIcon = 76;
    J mirror = Comp("RtlMirror");
    if (turns) mirror["fields"] = {{"m_TurnIcon", true}};
    return Object(name,
                  J::array({Rect(w, h, x, y), Picture(texture, kUiWhite, true, 56), Comp("ButtonCustomized"), mirror}),
                  J::array({Object("Icon", J::array({Rect(kIcon, kIcon, -w / 2 + 24 + kIcon / 2, 6), Picture(icon)})),
                            TextObject("Text", path + "/Text", key, text, 60, w - 64 - kIcon, h - 30, kIcon / 2 + 4, 6,
                                       kUiWhite)}));
}

J CloseButton(const std::string& name, float x, float y) {
    return Object(name, J::array({Rect(110, 110, x, y), Picture("close.png", kUiWhite, true), Comp("ButtonCustomized")}));
}

J Key(float time, float value) { return {{"time", time}, {"value", value}}; }

J Curve(std::initializer_list<std::pair<float, float>> keys) {
    J k = J::array();
    for (const auto& [t, v] : keys) k.push_back(Key(t, v));
    return {{"keys", k}};
}

// Gives x and y the same keys, so the object keeps its proportions. Returns an array of two
// curves, while AlphaCurve returns a single object that has to be put into an array for Clip.
J ScaleCurves(const std::string& path, std::initializer_list<std::pair<float, float>> keys) {
    J out = J::array();
    for (const char* axis : {"localScale.x", "localScale.y"})
        out.push_back({{"path", path}, {"type", "Transform"}, {"property", axis}, {"curve", Curve(keys)}});
    return out;
}

J AlphaCurve(const std::string& path, std::initializer_list<std::pair<float, float>> keys) {
    return {{"path", path}, {"type", "CanvasGroup"}, {"property", "alpha"}, {"curve", Curve(keys)}};
}

J Clip(const std::string& name, const std::string& wrapMode, float length, J curves) {
    return {{"name", name}, {"clip", {{"name", name}, {"wrapMode", wrapMode}, {"length", length}, {"curves", curves}}}};
}

// A clip is set as the default only when one is named; either way nothing plays automatically.
J Animation(J clips, const std::string& defaultClip) {
    J f{{"playAutomatically", false}, {"clips", std::move(clips)}};
    if (!defaultClip.empty()) f["clip"] = defaultClip;
    return Comp("Animation", std::move(f));
}

J Screen(const std::string& view, const std::string& type, J fields, J content, const std::string& layer) {
    J f{{"m_PrefabName", view}, {"m_Layer", layer}, {"m_BgAlpha", 0.7f}};
    // Copied after the defaults, so a caller's field of the same name wins: passing m_BgAlpha
    // replaces the 0.7.
    for (auto& [k, v] : fields.items()) f[k] = v;
    return Object(view, J::array({Comp("RectTransform"), Comp("Canvas"), Comp("GraphicRaycaster"), Comp(type, f)}),
                  J::array({Object("Shadow", J::array({Stretch(), Comp("Image", {{"sprite", "builtin:white"},
                                                                                 {"color", "#101820"},
                                                                                 {"raycastTarget", true}})})),
                            Object("Panel", J::array({Stretch()}), std::move(content))}));
}

J Window(float w, float h, float y) {
    return Object("Window", J::array({Rect(w, h, 0, y), Picture("panel.png", kUiWhite, true, 56)}));
}

// The "Count" child must keep its name, since m_CountText points to it by path. At 360 wide, the
// icon spans -178 to -82 and the count -75 to 155.
J AssetLabel(const std::string& name, const std::string& path, const std::string& type, const std::string& icon,
             float x, J extra) {
    J comps = J::array({Rect(360, 110, x, 0), Picture("bar_back.png", kUiWhite, false, 30),
                        Comp("AssetLabCtr", {{"m_AssetType", type}, {"m_CountText", path + "/Count"}})});
    // Extra components go after AssetLabCtr and before RtlMirror.
    for (auto& c : extra) comps.push_back(c);
    comps.push_back(Comp("RtlMirror"));
    return Object(name, std::move(comps),
                  J::array({Object("Icon", J::array({Rect(96, 96, -130, 2), Picture(icon)})),
                            Object("Count", J::array({Rect(230, 100, 40, 0), Label("0", 56, kUiWhite)}))}));
}

// The fill is 16 smaller than the bar in both directions, which leaves a rim of 8 on each side.
J ProgressBar(const std::string& name, const std::string& fill, float w, float x, float y) {
    return Object(name, J::array({Rect(w, 66, x, y), Picture("bar_back.png", kUiWhite, false, 30), Comp("RtlMirror")}),
                  J::array({Object("Fill", J::array({Rect(w - 16, 50, 0, 0), Bar(fill)})),
                            Object("Text", J::array({Rect(w - 40, 60, 0, 2), Label("0/0", 44, kUiWhite)}))}));
}

// The indent and the final newline are part of what UiFilesDifferingFrom compares, so changing
// either makes every template written before differ.
std::string TemplateText(const J& json) { return json.dump(1) + "\n"; }

// Templates go first, then pictures, and the first failure reported ends the run; files written
// before it stay on disk.
bool WriteUiFiles(const std::string& contentRoot, const std::vector<UiTemplateFile>& templates,
                  const std::vector<UiPictureFile>& pictures, std::string& error) {
    namespace fs = std::filesystem;
    for (const UiTemplateFile& t : templates) {
        const fs::path path = fs::path(contentRoot) / t.path;
        fs::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << t.text;
        if (!out) {
            error = path.string() + ": cannot be written";
            return false;
        }
    }
    for (const UiPictureFile& p : pictures) {
        const fs::path path = fs::path(contentRoot) / p.path;
        fs::create_directories(path.parent_path());
        if (!engine::ScreenCapture::SavePng(p.pixels, path.string(), &error)) {
            // Puts the path in front of whatever reason SavePng left in error.
            error = path.string() + ": " + error;
            return false;
        }
    }
    return true;
}

} // namespace tools

namespace tools {
namespace {

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace

// Compares whole files byte for byte, so a PNG with equal pixels but a different encoding counts
// as differing. An empty result means that everything matches.
std::vector<std::string> UiFilesDifferingFrom(const std::string& contentRoot, const std::vector<UiTemplateFile>& templates,
                                              const std::vector<UiPictureFile>& pictures) {
    namespace fs = std::filesystem;
    // The process id keeps runs in separate processes apart; calls within one process share the
    // folder and must not overlap. It is cleared first so that leftovers cannot stand in for files
    // this run fails to write.
    const fs::path scratch = fs::temp_directory_path() / ("hexisle-uifiles-" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    std::vector<std::string> differing;
    std::string error;
    // On failure the message itself joins the list, ahead of the paths, so the result is not empty
    // even then.
    if (!WriteUiFiles(scratch.string(), templates, pictures, error)) differing.push_back(error);
    std::vector<std::string> paths;
    for (const UiTemplateFile& t : templates) paths.push_back(t.path);
    for (const UiPictureFile& p : pictures) paths.push_back(p.path);
    for (const std::string& relative : paths) {
        const std::string shipped = ReadBytes(fs::path(contentRoot) / relative);
        // The empty check reports a missing file even when its scratch copy is missing too and the
        // two would compare equal.
        if (shipped.empty() || shipped != ReadBytes(scratch / relative)) differing.push_back(relative);
    }
    fs::remove_all(scratch);
    return differing;
}

} // namespace tools
