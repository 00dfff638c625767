// The data step of the launch, in eight stages with frame waits between them: saves and audio,
// the texts, the shop, the puzzle, adverts with the app focus and the islands, themes, the rate,
// gold box, home guide and frame-rate parts, then the player's assets and settings. It starts the
// managers of every module, so it stands with the start-up above them.
#pragma once

#include "engine/core/Routine.h"

namespace game {

class GameInitializer {
public:
    static engine::Routine Initialize();
};

} // namespace game
