// The small text steps every level and board record is read with: splitting at one character,
// trimming white space, and reading a whole decimal 32-bit integer.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

class LevelTextUtil {
public:
    // Every piece between separators, empty ones included.
    static std::vector<std::string_view> Split(std::string_view text, char separator);
    static std::string_view Trim(std::string_view text);
    // The whole text (white space around it aside) as a decimal 32-bit integer.
    static bool ParseInt(std::string_view text, int32_t& out);
    // The pieces of "a_b_c" that are integers, in order.
    static void IntPieces(std::string_view text, std::vector<int32_t>& out);
};

} // namespace game
