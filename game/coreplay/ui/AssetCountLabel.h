// What the level's screens ask of a label that shows one of the player's asset counts: show this
// number. The meta game's asset label, which keeps itself current, is the one templates place.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

class AssetCountLabel : public engine::Behaviour {
public:
    // Shows the given number (a count that is being animated up, or one not yet stored).
    virtual void UpdateAssetText(int32_t assetNum) = 0;
};

} // namespace game
