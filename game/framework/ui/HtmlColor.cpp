/*
 * Turns a colour text into a packed 0xRRGGBBAA value and then into a Color. A text starting with
 * '#' is read as hex digits; anything else is lowered and looked up by name, and a text that fits
 * neither path gives nullopt.
 */
#include "game/framework/ui/HtmlColor.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <utility>

namespace game {

namespace {

// Names must be in lower case, since the lookup lowers only the text. An array size above the
// number of entries would add empty names, which an empty text would match.
constexpr std::array<std::pair<std::string_view, uint32_t>, 23> kNames = {{
    {"red", 0xFF0000FF},       {"cyan", 0x00FFFFFF},   {"blue", 0x0000FFFF},    {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF}, {"yellow", 0xFFFF00FF},  {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF},   {"white", 0xFFFFFFFF},  {"silver", 0xC0C0C0FF},  {"grey", 0x808080FF},
    {"gray", 0x808080FF},      {"black", 0x000000FF},  {"orange", 0xFFA500FF},  {"brown", 0xA52A2AFF},
    {"maroon", 0x800000FF},    {"green", 0x008000FF},  {"olive", 0x808000FF},   {"navy", 0x000080FF},
    {"teal", 0x008080FF},      {"aqua", 0x00FFFFFF},   {"magenta", 0xFF00FFFF},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

engine::Color FromRgba(uint32_t v) {
    return engine::Color::FromBytes(static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
                                    static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v));
}

} // namespace

std::optional<engine::Color> HtmlColor::TryParse(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        const std::string_view hex = text.substr(1);
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
        const bool shortForm = hex.size() <= 4;
        uint32_t value = 0;
        // A digit adds a whole byte in the short forms and half a byte in the long ones; 8 * 17 is
        // 136, or 0x88.
        for (const char c : hex) {
            const int d = HexDigit(c);
            if (d < 0) return std::nullopt;
            // A short digit stands for itself twice: "#F80" is "#FF8800".
            value = shortForm ? (value << 8) | static_cast<uint32_t>(d * 17)
                              : (value << 4) | static_cast<uint32_t>(d);
        }
        // Makes room for full alpha when none was written: 0xFF8800 becomes 0xFF8800FF.
        if (hex.size() == 3 || hex.size() == 6) value = (value << 8) | 0xFF;
        return FromRgba(value);
    }
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [name, value] : kNames)
        if (name == lower) return FromRgba(value);
    return std::nullopt;
}

} // namespace game
