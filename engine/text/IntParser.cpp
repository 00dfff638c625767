/*
 * Trims blanks from both ends, takes off a plus sign and leaves the minus sign, digits and range
 * check to std::from_chars.
 */
#include "engine/text/IntParser.h"

#include <charconv>

namespace engine {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

template <class T> std::optional<T> Parse(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars does not read '+', so it is dropped above; without this test "+-5" would then
        // pass as -5.
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses "12x", and ec refuses 2147483648 for int32_t.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::optional<int32_t> IntParser::TryParseInt32(std::string_view text) {
    return Parse<int32_t>(text);
}
std::optional<int64_t> IntParser::TryParseInt64(std::string_view text) {
    return Parse<int64_t>(text);
}

} // namespace engine
