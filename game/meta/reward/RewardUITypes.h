// The meta game's screen parts after a win that templates name: the asset labels, the gold box
// and free-coin popups, and the theme screens.
#pragma once

namespace game {

class RewardUITypes {
public:
    static void Register();
};

} // namespace game
