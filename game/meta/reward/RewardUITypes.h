// The meta game's screen parts after a win that templates name: the asset labels and the gold box
// and free-coin popups.
#pragma once

namespace game {

class RewardUITypes {
public:
    static void Register();
};

} // namespace game
