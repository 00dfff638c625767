// The advance widths of one font face's characters, to measure a text's width without laying it
// out. Only characters of the basic plane are kept: the table is keyed by one UTF-16 unit, and a
// character beyond it would otherwise land on an unrelated key.
#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/shaping/Font.h"

namespace game {

class FontWidthTable {
public:
    // Every basic-plane character the face provides, at the point size (pixels at 1:1).
    FontWidthTable(const engine::FontFace& InAsset, int32_t pointSize);

    float FontSize = 0.0f;
    float MaxOfWidth = 0.0f;
    float MaxOfHeight = 0.0f;
    std::unordered_map<char16_t, float> charWidthDict;

    // A character missing from the table is MaxOfWidth, with the error line "3733:{0}".
    float GetCharWidth(char16_t InCh) const;
    // The sum over the text's UTF-16 units; each missing one is MaxOfWidth with "5239:{0}".
    float CalcStrWidth(std::string_view InText) const;
};

} // namespace game
