// Reading a colour from prefab JSON: "#RRGGBB" or "#RRGGBBAA" (the '#' optional), or an array
// [r, g, b] or [r, g, b, a] of 0..1 floats.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Color.h"

namespace engine {

// False, with `out` untouched, for anything else (a text that is not all hexadecimal included).
bool ReadColorJson(const nlohmann::json& j, Color& out);

} // namespace engine
