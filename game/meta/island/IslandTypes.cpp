#include "game/meta/island/IslandTypes.h"

#include "game/meta/island/IslandAniModelHelper.h"
#include "game/meta/island/IslandAutoRotation.h"
#include "game/meta/island/IslandBgAdapt.h"
#include "game/meta/island/IslandSoundHelper.h"
#include "game/meta/island/IslandViews.h"
#include "game/meta/island/NailManMono.h"

namespace game {

void IslandTypes::Register() {
    IslandTotalView::RegisterType();
    IslandMapView::RegisterType();
    IslandAniModelHelper::RegisterType();
    IslandAutoRotation::RegisterType();
    IslandBgAdapt::RegisterType();
    IslandSoundHelper::RegisterType();
    NailManMono::RegisterType();
}

} // namespace game
