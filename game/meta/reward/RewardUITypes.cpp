#include "game/meta/reward/RewardUITypes.h"

#include "game/coreplay/ui/SpecialExitPop.h"
#include "game/coreplay/ui/SpecialRecommondPop.h"
#include "game/meta/assets/AssetLabCtr.h"
#include "game/meta/reward/WinPop.h"

namespace game {

void RewardUITypes::Register() {
    AssetLabCtr::RegisterType();
    WinPop::RegisterType();
    SpecialRecommondPop::RegisterType();
    SpecialExitPop::RegisterType();
}

} // namespace game
