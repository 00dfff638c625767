/*
 * Cuts text into views over the caller's characters without copying, so that text must outlive the
 * pieces. IntPieces chains the other steps: it splits at underscores, parses each piece and drops
 * those that fail.
 */
#include "game/coreplay/model/LevelTextUtil.h"

#include <cctype>
#include <charconv>

namespace game {

std::vector<std::string_view> LevelTextUtil::Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const size_t at = text.find(separator);
        // When no separator is left, substr takes the whole rest; "a_" therefore gives "a" and an
        // empty piece.
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

std::string_view LevelTextUtil::Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

bool LevelTextUtil::ParseInt(std::string_view text, int32_t& out) {
    text = Trim(text);
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Stopping before the end means stray characters, so "12x" returns false although out already
    // holds 12.
    return ec == std::errc{} && ptr == end;
}

void LevelTextUtil::IntPieces(std::string_view text, std::vector<int32_t>& out) {
    out.clear();
    for (const auto piece : Split(text, '_')) {
        int32_t v = 0;
        if (ParseInt(piece, v)) out.push_back(v);
    }
}

} // namespace game
