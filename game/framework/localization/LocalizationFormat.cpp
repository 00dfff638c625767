/*
 * Fills the places of a format in one pass from left to right. Fill finds the braces, ParsePlace
 * reads what stands between them and Pad brings the value to its width. Whatever cannot be read is
 * copied unchanged and marks the result as faulty, while the rest is still filled.
 */
#include "game/framework/localization/LocalizationFormat.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "engine/text/TextEncoding.h"

namespace game {

namespace {

// A negative width puts the spaces after the value; 0 means no padding.
struct Place {
    size_t index = 0;
    int32_t width = 0;
};

std::optional<int32_t> ParseNumber(std::string_view text) {
    // Nine characters at most, so the largest value, 999999999, fits in int32_t.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: from_chars stops at the first other character, so "1x"
    // would otherwise pass as 1.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The inside of one place, "n", "n,width" or either followed by ":spec".
std::optional<Place> ParsePlace(std::string_view inside) {
    const size_t colon = inside.find(':');
    // The spec is cut off before the comma is looked for, so a comma inside it is not read as a
    // width: "0:#,#" leaves "0".
    if (colon != std::string_view::npos) inside = inside.substr(0, colon);
    const size_t comma = inside.find(',');
    const std::optional<int32_t> index = ParseNumber(inside.substr(0, comma));
    // from_chars accepts a minus sign, so "-1" gets this far and must be refused before the cast
    // to size_t.
    if (!index || *index < 0) return std::nullopt;
    Place place{static_cast<size_t>(*index), 0};
    if (comma != std::string_view::npos) {
        std::string_view width = inside.substr(comma + 1);
        while (!width.empty() && width.front() == ' ')
            width.remove_prefix(1);
        // The sign is taken off and put back below: "0, -4" gives index 0 and width -4.
        const bool left = !width.empty() && width.front() == '-';
        if (left) width.remove_prefix(1);
        const std::optional<int32_t> w = ParseNumber(width);
        if (!w) return std::nullopt;
        place.width = left ? -*w : *w;
    }
    return place;
}

// Width counts characters as the player sees them (UTF-16 units, like the rest of the game's text).
std::string Pad(const std::string& value, int32_t width) {
    // The byte length would be wrong here: "日本語" has 9 bytes but 3 units, so width 4 adds one
    // space.
    const size_t length = engine::TextEncoding::Utf16Length(value);
    const size_t wanted = static_cast<size_t>(std::abs(width));
    // A longer value is never cut, and this return keeps the subtraction below from wrapping.
    if (length >= wanted) return value;
    const std::string fill(wanted - length, ' ');
    return width < 0 ? value + fill : fill + value;
}

} // namespace

LocalizationFormat::Result LocalizationFormat::Fill(std::string_view format,
                                                    const std::vector<std::string>& values) {
    Result result;
    result.text.reserve(format.size());
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                result.text += '}';
                i += 2;
                continue;
            }
            result.faulty = true;
            result.text += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            result.text += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            result.text += '{';
            i += 2;
            continue;
        }
        const size_t close = format.find('}', i + 1);
        const size_t nextOpen = format.find('{', i + 1);
        // In "{ {0}" the next opening brace comes before the closing one, so only the first brace
        // is kept and "{0}" is still filled.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            // An opening brace without its closing one: keep it and go on after it.
            result.faulty = true;
            result.text += '{';
            ++i;
            continue;
        }
        const std::string_view whole = format.substr(i, close - i + 1);
        const std::optional<Place> place = ParsePlace(format.substr(i + 1, close - i - 1));
        if (!place || place->index >= values.size()) {
            result.faulty = true;
            result.text += whole;
        } else {
            // The value is appended and not scanned again, so braces inside a value appear as they
            // are.
            result.text += Pad(values[place->index], place->width);
        }
        i = close + 1;
    }
    return result;
}

} // namespace game
