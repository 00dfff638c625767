// The first screen of hexisle until the launcher exists: the game's data initialisation in its
// order (as far as its parts exist), one step a frame, the UI with its covers, then the level
// screen opened as the launcher opens it for a new player.
#pragma once

#include "engine/core/Routine.h"

namespace game {

class GameApp;

class LevelScreenStart {
public:
    // The first-screen builder of GameApp.
    static void Open(GameApp& InApp);
    // True once the level screen has been asked for.
    static bool Opened();

private:
    static engine::Routine Run();
};

} // namespace game
