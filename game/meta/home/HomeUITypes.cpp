#include "game/meta/home/HomeUITypes.h"

#include "game/meta/home/HomeIslandDrag.h"
#include "game/meta/home/HomePage.h"
#include "game/meta/home/IslandHomeView.h"
#include "game/meta/island/IslandTypes.h"

namespace game {

void HomeUITypes::Register() {
    IslandTypes::Register();
    HomePage::RegisterType();
    IslandHomeView::RegisterType();
    HomeIslandDrag::RegisterType();
}

} // namespace game
