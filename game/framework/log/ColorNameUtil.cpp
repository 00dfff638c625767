#include "game/framework/log/ColorNameUtil.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {
namespace {
// Hex text of each colour, in the enumeration's order.
constexpr std::array<const char*, 136> kHex = {
    "#FFB6C1", // LightPink
    "#FFC0CB", // Pink
    "#DC143C", // Crimson
    "#FFF0F5", // LavenderBlush
    "#DB7093", // PaleVioletRed
    "#FF69B4", // HotPink
    "#FF1493", // DeepPink
    "#C71585", // MediumVioletRed
    "#DA70D6", // Orchid
    "#D8BFD8", // Thistle
    "#DDA0DD", // Plum
    "#EE82EE", // Violet
    "#FF00FF", // Magenta
    "#FF00FF", // Fuchsia
    "#8B008B", // DarkMagenta
    "#800080", // Purple
    "#BA55D3", // MediumOrchid
    "#9400D3", // DarkVoilet
    "#9932CC", // DarkOrchid
    "#4B0082", // Indigo
    "#8A2BE2", // BlueViolet
    "#9370DB", // MediumPurple
    "#7B68EE", // MediumSlateBlue
    "#6A5ACD", // SlateBlue
    "#483D8B", // DarkSlateBlue
    "#E6E6FA", // Lavender
    "#F8F8FF", // GhostWhite
    "#0000FF", // Blue
    "#0000CD", // MediumBlue
    "#191970", // MidnightBlue
    "#00008B", // DarkBlue
    "#000080", // Navy
    "#4169E1", // RoyalBlue
    "#6495ED", // CornflowerBlue
    "#B0C4DE", // LightSteelBlue
    "#778899", // LightSlateGray
    "#708090", // SlateGray
    "#1E90FF", // DoderBlue
    "#F0F8FF", // AliceBlue
    "#4682B4", // SteelBlue
    "#87CEFA", // LightSkyBlue
    "#87CEEB", // SkyBlue
    "#00BFFF", // DeepSkyBlue
    "#ADD8E6", // LightBLue
    "#B0E0E6", // PowDerBlue
    "#5F9EA0", // CadetBlue
    "#F0FFFF", // Azure
    "#E1FFFF", // LightCyan
    "#AFEEEE", // PaleTurquoise
    "#00FFFF", // Cyan
    "#00FFFF", // Aqua
    "#00CED1", // DarkTurquoise
    "#2F4F4F", // DarkSlateGray
    "#008B8B", // DarkCyan
    "#008080", // Teal
    "#48D1CC", // MediumTurquoise
    "#20B2AA", // LightSeaGreen
    "#40E0D0", // Turquoise
    "#7FFFAA", // Auqamarin
    "#00FA9A", // MediumAquamarine
    "#00FF7F", // MediumSpringGreen
    "#F5FFFA", // MintCream
    "#3CB371", // SpringGreen
    "#2E8B57", // SeaGreen
    "#F0FFF0", // Honeydew
    "#90EE90", // LightGreen
    "#98FB98", // PaleGreen
    "#8FBC8F", // DarkSeaGreen
    "#32CD32", // LimeGreen
    "#00FF00", // Lime
    "#228B22", // ForestGreen
    "#008000", // Green
    "#006400", // DarkGreen
    "#7FFF00", // Chartreuse
    "#7CFC00", // LawnGreen
    "#ADFF2F", // GreenYellow
    "#556B2F", // OliveDrab
    "#F5F5DC", // Beige
    "#FAFAD2", // LightGoldenrodYellow
    "#FFFFF0", // Ivory
    "#FFFFE0", // LightYellow
    "#FFFF00", // Yellow
    "#808000", // Olive
    "#BDB76B", // DarkKhaki
    "#FFFACD", // LemonChiffon
    "#EEE8AA", // PaleGodenrod
    "#F0E68C", // Khaki
    "#FFD700", // Gold
    "#FFF8DC", // Cornislk
    "#DAA520", // GoldEnrod
    "#FFFAF0", // FloralWhite
    "#FDF5E6", // OldLace
    "#F5DEB3", // Wheat
    "#FFE4B5", // Moccasin
    "#FFA500", // Orange
    "#FFEFD5", // PapayaWhip
    "#FFEBCD", // BlanchedAlmond
    "#FFDEAD", // NavajoWhite
    "#FAEBD7", // AntiqueWhite
    "#D2B48C", // Tan
    "#DEB887", // BrulyWood
    "#FFE4C4", // Bisque
    "#FF8C00", // DarkOrange
    "#FAF0E6", // Linen
    "#CD853F", // Peru
    "#FFDAB9", // PeachPuff
    "#F4A460", // SandyBrown
    "#D2691E", // Chocolate
    "#8B4513", // SaddleBrown
    "#FFF5EE", // SeaShell
    "#A0522D", // Sienna
    "#FFA07A", // LightSalmon
    "#FF7F50", // Coral
    "#FF4500", // OrangeRed
    "#E9967A", // DarkSalmon
    "#FF6347", // Tomato
    "#FFE4E1", // MistyRose
    "#FA8072", // Salmon
    "#FFFAFA", // Snow
    "#F08080", // LightCoral
    "#BC8F8F", // RosyBrown
    "#CD5C5C", // IndianRed
    "#FF0000", // Red
    "#A52A2A", // Brown
    "#B22222", // FireBrick
    "#8B0000", // DarkRed
    "#800000", // Maroon
    "#FFFFFF", // White
    "#F5F5F5", // WhiteSmoke
    "#DCDCDC", // Gainsboro
    "#D3D3D3", // LightGrey
    "#C0C0C0", // Silver
    "#A9A9A9", // DarkGray
    "#808080", // Gray
    "#696969", // DimGray
    "#000000", // Black
};

bool InTable(ColorName colorName) {
    const auto index = static_cast<int32_t>(colorName);
    return index >= 0 && index < static_cast<int32_t>(kHex.size());
}

int HexDigit(char c) {
    return c <= '9' ? c - '0' : c - 'A' + 10;
}

float Channel(const char* hex, int offset) {
    const int value = HexDigit(hex[offset]) * 16 + HexDigit(hex[offset + 1]);
    return static_cast<float>(std::round(value / 255.0 * 1000.0) / 1000.0);
}
} // namespace

glm::vec4 ColorNameUtil::ToColor(ColorName colorName) {
    if (!InTable(colorName)) return {0.0f, 0.0f, 0.0f, 1.0f};
    const char* hex = kHex[static_cast<size_t>(colorName)];
    return {Channel(hex, 1), Channel(hex, 3), Channel(hex, 5), 1.0f};
}

std::string ColorNameUtil::ToHex(ColorName colorName) {
    if (!InTable(colorName)) return "#000000";
    return kHex[static_cast<size_t>(colorName)];
}

std::string ColorNameUtil::HexDigits(const glm::vec4& color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (const float channel : {color.r, color.g, color.b}) {
        const long value = std::clamp(std::lround(channel * 255.0f), 0L, 255L);
        out += kDigits[value / 16];
        out += kDigits[value % 16];
    }
    return out;
}

} // namespace game
