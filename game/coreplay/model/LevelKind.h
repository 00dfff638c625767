// The two kinds of level: the main list and the special levels offered between main levels.
#pragma once

#include <cstdint>

namespace game {

enum class LevelKind : int32_t { MainLevel = 0, SpecialLevel = 1 };

} // namespace game
