/*
 * Registers three screen types in one call, so that templates naming them can be built afterwards.
 */
#include "game/meta/reward/RewardUITypes.h"

#include "game/meta/assets/AssetLabCtr.h"
#include "game/meta/reward/FreeCoinPop.h"
#include "game/meta/reward/GoldBoxPop.h"

namespace game {

void RewardUITypes::Register() {
    AssetLabCtr::RegisterType();
    GoldBoxPop::RegisterType();
    FreeCoinPop::RegisterType();
}

} // namespace game
