// The states the island queries answer (of a scene in the player's progress and of one building
// step of the scene being built) and the states the island view shows.
#pragma once

#include <cstdint>

namespace game {

enum class IslandSceneUnlockState : int32_t { Locked = 0, UnLocked = 1, Complete = 2 };

enum class IslandStepState : int32_t { Locked = 0, Building = 1, Complete = 2 };

// How the map shows a scene it has loaded in full.
enum class IslandSceneShowState : int32_t {
    CommingSoon = 0,
    Locked = 1,
    UnLocked_UnAvailable = 2,
    UnLocked_Available = 3,
    Complete_UnAvailable = 4,
    Complete_Available = 5
};

// The home page's island modes: build mode (zoomed in) and play mode.
enum class IslandEnterState : int32_t { Open = 0, Closed = 1 };

} // namespace game
