// The pieces the screen-template tools build templates and pictures from: shapes in the UI
// palette (with polygons for arrows, stars and slashes), and the JSON of template objects (rect
// transforms, pictures, best-fit labels with their localisation keys, buttons, clips, the screen
// root with its shadow and panel).
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/Color.h"
#include "engine/render/RenderBackend.h"
#include "tools/uiart/UiArt.h"

namespace tools {

using UiJson = nlohmann::ordered_json;

inline constexpr const char* kUiInk = "#3A2A1A";
inline constexpr const char* kUiWhite = "#FFFFFF";

// ---- Pictures ----
UiShape Rounded(float cx, float cy, float w, float h, float r, engine::Color c);
UiShape Circle(float cx, float cy, float radius, engine::Color c);
UiShape Hexagon(float cx, float cy, float radius, engine::Color c);
UiShape Cross(float cx, float cy, float halfLength, float halfThickness, engine::Color c);
// A bar with round ends from (x0, y0) to (x1, y1).
UiShape Segment(float x0, float y0, float x1, float y1, float halfThickness, engine::Color c);
// A bar with round ends along a circle, counter-clockwise from `fromDeg` to `toDeg` degrees.
UiShape Arc(float cx, float cy, float radius, float fromDeg, float toDeg, float halfThickness, engine::Color c);
// A filled polygon (any winding), its corners rounded by `round` pixels.
UiShape Polygon(std::vector<glm::vec2> points, engine::Color c, float round = 0);
// The shape cut out of what was drawn before it.
UiShape Erase(UiShape shape);
// A raised button: a darker lip under a lighter face.
std::vector<UiShape> Button(float w, float h, engine::Color face, engine::Color lip);
engine::PixelData Shapes(int w, int h, std::vector<UiShape> shapes);
// Straight colour laid over a pixel with the given coverage.
void Blend(engine::PixelData& p, int x, int y, const engine::Color& c, float coverage);
// A filled polygon (points in picture pixels, any winding), anti-aliased by its edge distance.
void DrawPolygon(engine::PixelData& p, const std::vector<glm::vec2>& points, const engine::Color& c);
// A bar of the given thickness from a to b with round ends.
void DrawSegment(engine::PixelData& p, glm::vec2 a, glm::vec2 b, float halfThickness, const engine::Color& c);
// A radial glow fading out to the picture's edge.
void DrawGlow(engine::PixelData& p, const engine::Color& c);

// ---- Templates ----
UiJson Vec(float x, float y);
UiJson Comp(const std::string& type, UiJson fields = UiJson::object());
UiJson Object(const std::string& name, UiJson components, UiJson children = UiJson::array(), bool active = true);
UiJson Rect(float w, float h, float x = 0, float y = 0, UiJson anchor = Vec(0.5f, 0.5f));
UiJson Stretch();
UiJson Picture(const std::string& texture, const std::string& color = kUiWhite, bool raycast = false, int border = 0);
UiJson Bar(const std::string& texture);
// Best fit down to half the size, so a longer translation shrinks rather than losing its lines.
UiJson Label(const std::string& text, int size, const std::string& color = kUiInk,
             const std::string& align = "MiddleCenter");
UiJson Localized(const std::string& key, const std::string& path, std::vector<std::string> format = {});
UiJson TextObject(const std::string& name, const std::string& path, const std::string& key, const std::string& text,
                  int size, float w, float h, float x, float y, const std::string& color = kUiInk,
                  std::vector<std::string> format = {});
// A screen's title: its rect holds one line of the tallest script (Arabic's lines are about 2.12
// times the size) at the full size, so no language's title is shrunk for height.
float TitleHeight(int size);
UiJson TitleObject(const std::string& path, const std::string& key, const std::string& text, int size, float w, float x,
                   float y, const std::string& color = kUiInk);
// A raised button with its label; `path` is the button's own path in the template.
UiJson ButtonObject(const std::string& name, const std::string& path, const std::string& texture,
                    const std::string& key, const std::string& text, float w, float h, float x, float y);
// A raised button with an icon before its label, the pair mirrored for right-to-left languages;
// `turns` turns the icon round with it (an arrow pointing on).
UiJson IconButtonObject(const std::string& name, const std::string& path, const std::string& texture,
                        const std::string& icon, const std::string& key, const std::string& text, float w, float h,
                        float x, float y, bool turns = false);
UiJson CloseButton(const std::string& name, float x, float y);
UiJson Key(float time, float value);
UiJson Curve(std::initializer_list<std::pair<float, float>> keys);
UiJson ScaleCurves(const std::string& path, std::initializer_list<std::pair<float, float>> keys);
UiJson AlphaCurve(const std::string& path, std::initializer_list<std::pair<float, float>> keys);
UiJson Clip(const std::string& name, const std::string& wrapMode, float length, UiJson curves);
UiJson Animation(UiJson clips, const std::string& defaultClip);
// The screen root: its own canvas, the shadow and the full-screen panel holding the content.
UiJson Screen(const std::string& view, const std::string& type, UiJson fields, UiJson content,
              const std::string& layer = "Middle");
UiJson Window(float w, float h, float y = 0);
// A label of one of the player's assets on a dark pill, with its icon.
UiJson AssetLabel(const std::string& name, const std::string& path, const std::string& type, const std::string& icon,
                  float x, UiJson extra = UiJson::array());
UiJson ProgressBar(const std::string& name, const std::string& fill, float w, float x, float y);
// A template's file text.
std::string TemplateText(const UiJson& json);

// ---- Files ----
struct UiTemplateFile {
    std::string path; // relative to the content folder
    std::string text;
};
struct UiPictureFile {
    std::string path;
    engine::PixelData pixels;
};
// The files under the content folder that are not what the tool writes (missing ones included),
// written to a scratch folder and compared byte for byte.
std::vector<std::string> UiFilesDifferingFrom(const std::string& contentRoot, const std::vector<UiTemplateFile>& templates,
                                              const std::vector<UiPictureFile>& pictures);
// Writes the templates and pictures under the content folder; false with the reason on failure.
bool WriteUiFiles(const std::string& contentRoot, const std::vector<UiTemplateFile>& templates,
                  const std::vector<UiPictureFile>& pictures, std::string& error);

} // namespace tools
