#include "game/coreplay/view/CoreplayViewTypes.h"

#include "game/coreplay/view/ContainerHandler.h"
#include "game/coreplay/view/ContainerView.h"
#include "game/coreplay/view/FillerView.h"
#include "game/coreplay/view/FlyNutEffect.h"
#include "game/coreplay/view/GameView.h"

namespace game {

void CoreplayViewTypes::Register() {
    ContainerHandler::RegisterType();
    ContainerView::RegisterType();
    FillerView::RegisterType();
    FlyNutEffect::RegisterType();
    GameView::RegisterType();
}

} // namespace game
