// What happens in a level, raised on CoreplayEventHub: starts, restarts, undo, the taps' select,
// cancel and pour, resuming play, and the win once its last animation has settled. No payload.
#pragma once

#include <cstdint>
#include <string>

namespace game {

enum class CoreplayEvent : int32_t {
    GameStart = 0,
    GameWinPure = 1,
    GameRestart = 2,
    ExcuteUndo = 3,
    ContainerSelect = 4,
    ContainerCancelSelect = 5,
    ContainerPour = 6,
    GameResume = 7,
    Max = 8,
};

// The enumerator's name; the decimal value for one outside the enumeration.
std::string EventKeyName(CoreplayEvent key);

} // namespace game
