// Text elements: a string drawn with a font's fallback chain (per-language fonts), size, style,
// alignment, wrapping and overflow, best fit, line spacing and rich colour tags. The text is laid out
// and drawn to a texture at its on-screen pixel size whenever it or its rect changes.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Texture.h"
#include "engine/shaping/Font.h"
#include "engine/shaping/TextLayout.h"
#include "engine/shaping/TextSettings.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Camera;

class Text : public Graphic {
public:
    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string t);
    const std::shared_ptr<Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<Font> f);
    // Picks the built-in font chain of a language code ("ar", "th", "zh_cn", ...).
    void SetLanguage(std::string_view code) { SetFont(Font::ForLanguage(code)); }
    int32_t fontSize() const { return settings_.fontSize; }
    void SetFontSize(int32_t s);
    FontStyle fontStyle() const { return settings_.fontStyle; }
    void SetFontStyle(FontStyle s);
    TextAnchor alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor a);
    HorizontalWrapMode horizontalOverflow() const { return settings_.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return settings_.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode m);
    bool resizeTextForBestFit() const { return settings_.bestFit; }
    void SetResizeTextForBestFit(bool on);
    int32_t resizeTextMinSize() const { return settings_.minSize; }
    void SetResizeTextMinSize(int32_t s);
    int32_t resizeTextMaxSize() const { return settings_.maxSize; }
    void SetResizeTextMaxSize(int32_t s);
    float lineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float s);
    bool supportRichText() const { return settings_.richText; }
    void SetSupportRichText(bool on);
    // Keeps where each character was drawn in lastImage().charBoxes.
    void SetTrackCharacters(bool on);
    // An image pixel of the last drawn image (from its top left corner) in the rect's own space.
    glm::vec2 ImagePixelToLocal(const glm::vec2& pixel) const;

    // The size the text needs (no wrapping narrower than the rect's width when wrapping).
    float preferredWidth() const;
    float preferredHeight() const;
    // The height, in pixels, any text would need in this box at its width and settings.
    float PreferredPixelHeight(std::string_view text) const;
    // Pixels per layout unit the box is drawn at (the canvas's scale and the box's own): 0 for a
    // box scaled to nothing.
    float pixelsPerUnit() const;
    // The font size the last layout used (best fit may shrink it).
    int32_t cachedFontSize() const { return image_.fontSize; }
    const TextImage& lastImage() const { return image_; }

    // The id of the <link="id"> drawn under the screen point, seen through the camera (null for an
    // overlay canvas); empty when the point is on no link.
    std::optional<std::string> FindLinkAt(const glm::vec2& screenPoint, const Camera* camera) const;

    std::shared_ptr<const Texture> mainTexture() const override { return texture_; }
    Color tintColor() const override;
    const char* TypeName() const override { return "Text"; }

protected:
    void OnPopulateMesh(UIMesh& mesh) override;
    bool NeedsRebuild() override;

private:
    TextSettings Settings() const;
    // In layout units, at the rect's width when wrapping.
    float MeasureHeight(std::string_view text, const TextSettings& s) const;
    void Changed() {
        changed_ = true;
        SetVerticesDirty();
    }
    template <typename T> void SetSetting(T TextSettings::*field, T value) {
        settings_.*field = value;
        Changed();
    }

    std::string text_;
    std::shared_ptr<Font> font_;
    TextSettings settings_;
    std::shared_ptr<Texture2D> texture_;
    TextImage image_;
    bool changed_ = true;
    float builtScale_ = 0.0f;
    Color builtColor_;
};

} // namespace engine
