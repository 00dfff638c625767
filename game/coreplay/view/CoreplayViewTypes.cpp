/*
 * Hands registration to each view class's own RegisterType, so the field lists stay beside the
 * classes they describe. A new component class reaches the registry through this list when its
 * call is added here.
 */
#include "game/coreplay/view/CoreplayViewTypes.h"

#include "game/coreplay/view/ContainerHandler.h"
#include "game/coreplay/view/ContainerView.h"
#include "game/coreplay/view/FillerView.h"
#include "game/coreplay/view/FlyCoinBar.h"
#include "game/coreplay/view/FlyCoins.h"
#include "game/coreplay/view/FlyNutEffect.h"
#include "game/coreplay/view/FlyObject.h"
#include "game/coreplay/view/GameView.h"

namespace game {

void CoreplayViewTypes::Register() {
    ContainerHandler::RegisterType();
    ContainerView::RegisterType();
    FillerView::RegisterType();
    FlyCoinBar::RegisterType();
    FlyCoins::RegisterType();
    FlyNutEffect::RegisterType();
    FlyObject::RegisterType();
    GameView::RegisterType();
}

} // namespace game
