// The render quality levels the frame-rate measurement settles on and the camera manager applies
// (render scale, fast anti-aliasing and, on the island, the frame rate).
#pragma once

#include <cstdint>

namespace game {

enum class MSAALevel : int32_t { Low = 0, Mid = 1, High = 2 };

} // namespace game
