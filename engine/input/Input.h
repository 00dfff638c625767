// Input from the player: the desktop mouse stands for the finger. Multi-touch is a switch the game
// turns off so that only one touch at a time reaches it.
#pragma once

namespace engine {

class Input {
public:
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    static void ResetForTests();
};

} // namespace engine
