// Lays text out and draws it to pixels: rich colour, bold and italic tags, a face per character
// from the font's fallback chain, shaping per run through SDL2_ttf's HarfBuzz (script and direction
// set per run, right-to-left paragraphs in visual order), wrapping at spaces or between CJK and
// Thai characters, alignment, line spacing, truncation and best fit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/shaping/Font.h"
#include "engine/shaping/TextSettings.h"

namespace engine {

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
