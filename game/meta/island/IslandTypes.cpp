/*
 * Forwards one call to the RegisterType of twelve component classes and holds no state of its own.
 * The island view's tests call it after the engine's UI and animation types and the shell's render
 * types, and before they start the islands.
 */
#include "game/meta/island/IslandTypes.h"

#include "game/meta/island/Bind2D_To_3DPosUtil.h"
#include "game/meta/island/FlyFiller.h"
#include "game/meta/island/IslandAniModelHelper.h"
#include "game/meta/island/IslandAutoRotation.h"
#include "game/meta/island/IslandBgAdapt.h"
#include "game/meta/island/IslandBuildBtnCtr.h"
#include "game/meta/island/IslandFlyFillerCtr.h"
#include "game/meta/island/IslandToBuildCtr.h"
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
    Bind2D_To_3DPosUtil::RegisterType();
    IslandBuildBtnCtr::RegisterType();
    // Only the view is a component; IslandToBuildCtr is a plain singleton and has no type to
    // register.
    IslandToBuildView::RegisterType();
    IslandFlyFillerCtr::RegisterType();
    FlyFiller::RegisterType();
    IslandSoundHelper::RegisterType();
    NailManMono::RegisterType();
}

} // namespace game
