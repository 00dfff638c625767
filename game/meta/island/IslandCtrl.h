// The island view's root, made once for the run: it builds the island scene parent under the
// launch scene's total view during start-up and owns the three parts that run the view (the
// backdrop, the map carousel, the common step-finish effect); it also plays the whole-island
// effects. Should the scene parent not load, the view stays unavailable and the home page shows
// without an island.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/framework/core/Singleton.h"
#include "game/meta/island/IslandBgMgr.h"
#include "game/meta/island/IslandMapManager.h"
#include "game/meta/island/IslandStepAniUtil.h"

namespace game {

class IslandTotalView;
class IslandMapView;

class IslandCtrl : public Singleton<IslandCtrl> {
public:
    // Keeps the total view, builds the island scene parent and sets the parts up on it.
    engine::Routine Initialize(engine::GameObject* InTotalView);
    // The scene parent was built and the parts are set up.
    bool Available() const { return available_; }

    void ShowIslandFinishFx();
    void ShowIslandUnlockFx(bool InHasBuildCoin);

    IslandTotalView* TotalView() const { return totalView_.Get(); }
    IslandMapView* MapView() const { return mapView_.Get(); }
    engine::GameObject* SceneParent() const { return sceneParentObj_.Get(); }
    IslandBgMgr& BgMgr() { return islandBgMgr_; }
    IslandMapManager& MapManager() { return islandMapManager_; }
    StepFxCtr& StepFx() { return stepFxCtr_; }

private:
    friend class Singleton<IslandCtrl>;
    IslandCtrl() = default;
    engine::Routine CreateIslandScene();
    void ShowFor(engine::GameObject* fx, float seconds);

    engine::Ref<IslandTotalView> totalView_;
    engine::Ref<IslandMapView> mapView_;
    engine::Ref<engine::GameObject> sceneParentObj_;
    IslandBgMgr islandBgMgr_;
    IslandMapManager islandMapManager_;
    StepFxCtr stepFxCtr_;
    bool available_ = false;
};

} // namespace game
