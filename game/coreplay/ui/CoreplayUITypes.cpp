/*
 * Passes through the level's screen components and lets each one register its own fields; a new
 * component type needs its line here to be registered along with the others.
 */
#include "game/coreplay/ui/CoreplayUITypes.h"

#include "game/coreplay/ui/BannerLayerCtrl.h"
#include "game/coreplay/ui/BoosterBtnCtrl.h"
#include "game/coreplay/ui/CoreplaySetting.h"
#include "game/coreplay/ui/GamePanel.h"
#include "game/coreplay/ui/SpecialExitPop.h"
#include "game/coreplay/ui/SpecialRecommondPop.h"
#include "game/coreplay/ui/WinPop.h"

namespace game {

void CoreplayUITypes::Register() {
    GamePanel::RegisterType();
    UndoBtnCtrl::RegisterType();
    AddContainerBtnCtrl::RegisterType();
    BannerLayerCtrl::RegisterType();
    CoreplaySetting::RegisterType();
    WinPop::RegisterType();
    SpecialRecommondPop::RegisterType();
    SpecialExitPop::RegisterType();
}

} // namespace game
