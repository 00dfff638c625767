/*
 * Registers the two island view components with the type registry, tying each field's name as text
 * to the member that receives the reference.
 */
#include "game/meta/island/IslandViews.h"

#include "engine/assets/TypeRegistry.h"

namespace game {

void IslandTotalView::RegisterType() {
    // The registered name is the same text that TypeName() returns. The field keys are plain
    // strings apart from the C++ names, so renaming a member does not rename its key.
    engine::TypeRegistry::Register<IslandTotalView>("IslandTotalView")
        .Reference("islandCamera", &IslandTotalView::islandCamera)
        .Reference("imgGradient", &IslandTotalView::imgGradient)
        .Reference("scenePos", &IslandTotalView::scenePos)
        .Reference("islandRootPatent", &IslandTotalView::islandRootPatent)
        .Reference("volume", &IslandTotalView::volume)
        .Reference("m_RawImage", &IslandTotalView::m_RawImage);
}

void IslandMapView::RegisterType() {
    // A new field of the map view needs both a member in the class and an entry in this chain.
    engine::TypeRegistry::Register<IslandMapView>("IslandMapView")
        .Reference("sceneTotalParent", &IslandMapView::sceneTotalParent)
        .Reference("moveContent", &IslandMapView::moveContent)
        .Reference("scaleContent", &IslandMapView::scaleContent)
        .Reference("platLeft", &IslandMapView::platLeft)
        .Reference("platMid", &IslandMapView::platMid)
        .Reference("platRight", &IslandMapView::platRight)
        .Reference("poolTrans", &IslandMapView::poolTrans)
        .Reference("commonStepFinishFx", &IslandMapView::commonStepFinishFx)
        .Reference("islandFinishFx", &IslandMapView::islandFinishFx)
        .Reference("islandUnlockFx", &IslandMapView::islandUnlockFx);
}

} // namespace game
