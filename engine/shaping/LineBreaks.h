// Where a line may break, from Unicode's line breaking rules (ICU's line break iterator, with its
// dictionaries for the scripts written without spaces: Thai, Lao, Khmer, Burmese). Between two
// characters of space-separated scripts a line breaks only after spaces, as it always has.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

class LineBreaks {
public:
    // breaks[i] is true when a line may start at text[i] (i from 1; breaks[0] is false). After a
    // run of spaces the line starts at the first character that is not a space.
    static std::vector<bool> Opportunities(std::u32string_view text);
    // A character of a script written without spaces between words, broken by dictionary.
    static bool IsComplexContext(char32_t c);
    static bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
    static bool IsCjk(char32_t c) {
        return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
               (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
    }
};

} // namespace engine
