// The states the island queries answer: of a scene in the player's progress and of one building
// step of the scene being built.
#pragma once

#include <cstdint>

namespace game {

enum class IslandSceneUnlockState : int32_t { Locked = 0, UnLocked = 1, Complete = 2 };

enum class IslandStepState : int32_t { Locked = 0, Building = 1, Complete = 2 };

} // namespace game
