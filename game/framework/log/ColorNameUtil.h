// Turns a named colour into its colour value or its "#RRGGBB" text; out-of-range names, Default
// included, give opaque black.
#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "game/framework/log/ColorName.h"

namespace game {

class ColorNameUtil {
public:
    static glm::vec4 ToColor(ColorName colorName);
    static std::string ToHex(ColorName colorName);
    // Six uppercase hex digits of red, green and blue (alpha is dropped).
    static std::string HexDigits(const glm::vec4& color);
};

} // namespace game
