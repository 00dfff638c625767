// Colours from texts: the hash-prefixed hexadecimal forms and the colour names; anything else is
// opaque white.
#pragma once

#include <string_view>

#include "engine/render/Color.h"

namespace game {

class ColorUtil {
public:
    static engine::Color ParseColor(std::string_view colorStr);
};

} // namespace game
