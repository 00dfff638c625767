#include "game/meta/island/IslandTypes.h"

#include "game/meta/island/IslandAniModelHelper.h"
#include "game/meta/island/IslandAutoRotation.h"
#include "game/meta/island/IslandBgAdapt.h"
#include "game/meta/island/IslandViews.h"

namespace game {

void IslandTypes::Register() {
    IslandTotalView::RegisterType();
    IslandMapView::RegisterType();
    IslandAniModelHelper::RegisterType();
    IslandAutoRotation::RegisterType();
    IslandBgAdapt::RegisterType();
}

} // namespace game
