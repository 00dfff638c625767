// Sprites the engine makes itself, for screens that need plain shapes: "white" (a square),
// "panel" (a rounded rectangle with a border for slicing) and "round" (a filled circle).
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

class BuiltinSprites {
public:
    // Null for an unknown name.
    static std::shared_ptr<Sprite> Get(std::string_view name);
};

} // namespace engine
