// Lays text out and draws it to pixels: rich colour, bold, italic and link tags, a face per character
// from the font's fallback chain, shaping per run through SDL2_ttf's HarfBuzz (script and direction
// set per run, right-to-left paragraphs in visual order), wrapping where Unicode's line breaking
// allows (LineBreaks), alignment, line spacing, truncation and best fit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/shaping/Font.h"
#include "engine/shaping/TextSettings.h"

namespace engine {

// Where one piece of a link's text was drawn, in image pixels from the top left corner.
struct TextLinkBox {
    int32_t link = 0; // index into TextImage::linkIds
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// Where one character was drawn, in image pixels from the top left corner; width 0 for a
// character that was not drawn (a space or line break the wrapping took away).
struct TextCharBox {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t line = -1;
    bool rightToLeft = false;
};

struct TextImage {
    int32_t width = 0;
    int32_t height = 0;
    // RGBA8, rows from the top down.
    std::vector<uint8_t> rgba;
    // Where the image's lower left corner sits from the rect's lower left corner, in pixels.
    glm::vec2 offset{0.0f};
    int32_t fontSize = 0;
    int32_t lineCount = 0;
    // Width and height the text needs, in layout units.
    glm::vec2 preferredSize{0.0f};
    // Faces used, by path, for tests and diagnostics.
    std::vector<std::string> facesUsed;
    // The ids of the <link="id"> tags in text order, and the boxes their drawn text covers (a link
    // broken over lines or split by direction has several).
    std::vector<std::string> linkIds;
    std::vector<TextLinkBox> linkBoxes;
    // With trackCharacters: one box per character of the text without its tags.
    std::vector<TextCharBox> charBoxes;
    // The height of one line and the top of the first one, in image pixels.
    int32_t lineHeight = 0;
    int32_t firstLineTop = 0;

    // The id of the link drawn at the image pixel (from the top left corner); null when none.
    const std::string* LinkAt(float x, float y) const;
};

class TextLayout {
public:
    // rectSize in layout units.
    static TextImage Render(const Font& font, std::string_view text, const TextSettings& settings,
                            const glm::vec2& rectSize);
    // The size the text needs without wrapping narrower than `widthLimit` (units; <= 0: no limit).
    static glm::vec2 Measure(const Font& font, std::string_view text, const TextSettings& settings,
                             float widthLimit);
    // Removes the rich-text tags the layout understands.
    static std::string StripTags(std::string_view text);
};

} // namespace engine
