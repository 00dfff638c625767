// Which screen the UI manager shows as its current one, as the camera switch and the frame-rate
// measurement ask it: the level screen or the home page.
#pragma once

namespace game {

class CurrentScreen {
public:
    static bool IsGamePanel();
    static bool IsHomePage();
};

} // namespace game
