#include "game/meta/reward/RewardUITypes.h"

#include "game/meta/assets/AssetLabCtr.h"
#include "game/meta/reward/FreeCoinPop.h"
#include "game/meta/reward/GoldBoxPop.h"
#include "game/meta/theme/ThemeUITypes.h"

namespace game {

void RewardUITypes::Register() {
    AssetLabCtr::RegisterType();
    GoldBoxPop::RegisterType();
    FreeCoinPop::RegisterType();
    ThemeUITypes::Register();
}

} // namespace game
