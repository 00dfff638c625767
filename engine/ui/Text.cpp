/*
 * Lays out a string, draws it into a texture and shows that texture on one quad. Setters store a
 * setting and mark the text changed; NeedsRebuild() adds changes of scale and, for tagged text, of
 * colour; OnPopulateMesh() then draws anew and records the scale and colour it used. Link lookup
 * and ImagePixelToLocal() work on that last drawn image and its recorded scale, not on the current
 * settings. Settings() and tintColor() split the colour between the image and the tint, so they
 * must change together.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstring>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
bool HasColorTags(const std::string& t) {
    return t.find("<color=") != std::string::npos;
}
} // namespace

Text::Text() : font_(Font::Default()) {
    SetColor({0.196f, 0.196f, 0.196f, 1.0f});
}

void Text::SetText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    Changed();
}
void Text::SetFont(std::shared_ptr<Font> f) {
    // Null selects the default font, so font_ can be dereferenced by the measuring and drawing
    // methods without a check.
    font_ = f ? std::move(f) : Font::Default();
    Changed();
}
void Text::SetFontSize(int32_t s) {
    SetSetting(&TextSettings::fontSize, std::max(1, s));
}
void Text::SetFontStyle(FontStyle s) {
    SetSetting(&TextSettings::fontStyle, s);
}
void Text::SetAlignment(TextAnchor a) {
    SetSetting(&TextSettings::alignment, a);
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    SetSetting(&TextSettings::horizontalOverflow, m);
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
    SetSetting(&TextSettings::verticalOverflow, m);
}
void Text::SetResizeTextForBestFit(bool on) {
    SetSetting(&TextSettings::bestFit, on);
}
void Text::SetResizeTextMinSize(int32_t s) {
    SetSetting(&TextSettings::minSize, std::max(1, s));
}
void Text::SetResizeTextMaxSize(int32_t s) {
    SetSetting(&TextSettings::maxSize, std::max(1, s));
}
void Text::SetLineSpacing(float s) {
    SetSetting(&TextSettings::lineSpacing, s);
}
void Text::SetSupportRichText(bool on) {
    if (settings_.richText == on) return;
    SetSetting(&TextSettings::richText, on);
}
void Text::SetTrackCharacters(bool on) {
    if (settings_.trackCharacters == on) return;
    settings_.trackCharacters = on;
    Changed();
}

glm::vec2 Text::ImagePixelToLocal(const glm::vec2& pixel) const {
    const RectTransform* rt = rectTransform();
    // Before the first build builtScale_ is 0, and 1 stands in to keep the divisions defined.
    // Pixel rows count down while the rect's y goes up: at 2 pixels per unit, pixel (10, 10) of a
    // 40 pixel high image lies 5 units right of and 15 above the image's lower left corner.
    const float ppu = builtScale_ > 0.0f ? builtScale_ : 1.0f;
    const glm::vec2 min = (rt != nullptr ? rt->rect().min() : glm::vec2(0.0f)) + image_.offset / ppu;
    return min + glm::vec2(pixel.x, static_cast<float>(image_.height) - pixel.y) / ppu;
}

float Text::pixelsPerUnit() const {
    const Canvas* c = canvas();
    float scale = c != nullptr ? c->scaleFactor() : 1.0f;
    // The canvas's own scale is divided out, leaving the text's scale relative to it: a scale
    // factor of 2, a canvas scale of 2 and a text scale of 1 give 2 * 1 / 2 = 1.
    if (c != nullptr && c->transform()->lossyScale().x != 0.0f) {
        // Scaled below the canvas: draw at the size it shows.
        scale *= transform()->lossyScale().x / c->transform()->lossyScale().x;
    }
    return scale;
}

TextSettings Text::Settings() const {
    TextSettings s = settings_;
    // The lower bound keeps the scale above zero even for a box scaled to nothing, because
    // positions are later divided by it. Above 8 the image stays at 8 pixels per unit and the quad
    // stretches it.
    s.pixelsPerUnit = std::clamp(pixelsPerUnit(), 0.05f, 8.0f);
    // Colour tags draw their own colours; other text draws white and takes its colour as a tint.
    s.color = HasColorTags(text_) ? Color(color().r, color().g, color().b, 1.0f) : Color::white();
    return s;
}

Color Text::tintColor() const {
    // Tagged text already has its colours in the image, so the tint brings only alpha and the
    // cross-fade's colour. The cross-fade's alpha is replaced by 1, which leaves drawColor() as
    // the one source of alpha.
    if (!HasColorTags(text_)) return drawColor();
    return Color(1, 1, 1, drawColor().a) *
           Color(crossFadeColor().r, crossFadeColor().g, crossFadeColor().b, 1.0f);
}

float Text::preferredWidth() const {
    TextSettings s = Settings();
    return TextLayout::Measure(*font_, text_, s, 0.0f).x;
}

float Text::preferredHeight() const {
    return MeasureHeight(text_, Settings());
}

float Text::PreferredPixelHeight(std::string_view text) const {
    const TextSettings s = Settings();
    return MeasureHeight(text, s) * s.pixelsPerUnit;
}

float Text::MeasureHeight(std::string_view text, const TextSettings& s) const {
    const RectTransform* rt = rectTransform();
    // A limit of 0 means no wrapping, as in preferredWidth().
    const float limit =
        s.horizontalOverflow == HorizontalWrapMode::Wrap && rt != nullptr ? rt->rect().width : 0.0f;
    return TextLayout::Measure(*font_, text, s, limit).y;
}

bool Text::NeedsRebuild() {
    const TextSettings s = Settings();
    const bool tinted = HasColorTags(text_);
    // Untagged text takes a new colour through its tint and needs no redraw; tagged text has the
    // colour drawn in. The exact comparison of scales works because builtScale_ stores the same
    // clamped value, and its initial 0 lies outside the clamp, which forces the first build.
    if (s.pixelsPerUnit != builtScale_ || (tinted && !(color() == builtColor_))) changed_ = true;
    return changed_;
}

void Text::OnPopulateMesh(UIMesh& mesh) {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    const Rect r = rt->rect();
    const TextSettings s = Settings();
    image_ = TextLayout::Render(*font_, text_, s, r.size());
    builtScale_ = s.pixelsPerUnit;
    builtColor_ = color();
    changed_ = false;
    if (!texture_) texture_ = std::make_shared<Texture2D>(1, 1, "Text");
    // The image comes top down; textures go bottom up.
    std::vector<uint8_t> flipped(image_.rgba.size());
    const size_t row = static_cast<size_t>(image_.width) * 4;
    // Rows swap ends: in an image 3 rows high, row 0 goes to row 2 and row 2 to row 0.
    for (int32_t y = 0; y < image_.height; ++y)
        std::memcpy(&flipped[static_cast<size_t>(image_.height - 1 - y) * row],
                    &image_.rgba[static_cast<size_t>(y) * row], row);
    texture_->SetPixels(std::move(flipped), image_.width, image_.height);
    // Empty text adds no quad, but returns only after image_ was replaced, so links of the earlier
    // text can't be found any more.
    if (text_.empty()) return;
    const glm::vec2 min = r.min() + image_.offset / s.pixelsPerUnit;
    const glm::vec2 max = min + glm::vec2(image_.width, image_.height) / s.pixelsPerUnit;
    mesh.AddRect(min, max, {0, 0}, {1, 1});
}

std::optional<std::string> Text::FindLinkAt(const glm::vec2& screenPoint, const Camera* camera) const {
    const RectTransform* rt = rectTransform();
    // Link boxes are in pixels of the drawn image, hence builtScale_ and not the current scale.
    // With the image's corner at (-50, -20), scale 2 and height 80, local point (0, 10) is (100,
    // 60) from that corner, which is 20 rows from the top.
    if (rt == nullptr || image_.linkBoxes.empty() || builtScale_ <= 0.0f) return std::nullopt;
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, camera, local)) return std::nullopt;
    // The point in the pixels of the image last drawn, rows from the top.
    const glm::vec2 min = rt->rect().min() + image_.offset / builtScale_;
    const glm::vec2 fromMin = (local - min) * builtScale_;
    const std::string* id = image_.LinkAt(fromMin.x, static_cast<float>(image_.height) - fromMin.y);
    if (id == nullptr) return std::nullopt;
    return *id;
}

} // namespace engine
