/*
 * Gathers the type registrations of the home page's components into one call, so that prefabs
 * naming them can be read.
 */
#include "game/meta/home/HomeUITypes.h"

#include "game/meta/home/BuildingGuide.h"
#include "game/meta/home/HomeIslandDrag.h"
#include "game/meta/home/HomePage.h"
#include "game/meta/home/IslandHomeView.h"

namespace game {

void HomeUITypes::Register() {
    HomePage::RegisterType();
    IslandHomeView::RegisterType();
    HomeIslandDrag::RegisterType();
    BuildingGuide::RegisterType();
}

} // namespace game
