/*
 * Builds the island view in one pass at start-up and later plays its timed whole-island effects.
 * Initialize waits for the scene parent to load, then hands the objects found on it and on the
 * total view to the backdrop, music, map and step effect parts. The view counts as available only
 * after the last of them is set up. The effect methods return early without a map view, so they
 * may be called when the build failed.
 */
#include "game/meta/island/IslandCtrl.h"

#include <memory>

#include "engine/assets/Prefab.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/settings/LocalAssetKeys.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/time/TimerManager.h"
#include "game/meta/island/IslandMgr.h"
#include "game/meta/island/IslandMusicMgr.h"
#include "game/meta/island/IslandViews.h"
#include "game/meta/island/LayerUtil.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/render/CameraRenderMgr.h"

namespace game {

engine::Routine IslandCtrl::Initialize(engine::GameObject* InTotalView) {
    totalView_ = InTotalView != nullptr ? InTotalView->GetComponent<IslandTotalView>() : nullptr;
    // Cleared before the wait, so Available() stays false during the load and after a failed one.
    available_ = false;
    co_await CreateIslandScene();
    IslandMapView* map = mapView_.Get();
    // Without the parent nothing below can stand: the launch goes on and the home page shows no island.
    if (!sceneParentObj_ || map == nullptr) co_return;
    IslandTotalView* total = totalView_.Get();
    islandBgMgr_.Init(total != nullptr ? total->imgGradient.Get() : nullptr, total != nullptr ? total->volume.Get() : nullptr);
    IslandMusicMgr::Instance().Init(islandMapManager_);
    islandMapManager_.Init(sceneParentObj_.Get());
    stepFxCtr_.Init(map->commonStepFinishFx.Get());
    available_ = true;
}

engine::Routine IslandCtrl::CreateIslandScene() {
    const AssetAddress& address = LocalAssetKeys::IslandSceneParent;
    // Both results live on the heap and are shared with the callback, which can therefore still
    // write to them if this routine is gone by then. A separate flag is needed because a null
    // prefab also means that the load has ended.
    auto done = std::make_shared<bool>(false);
    auto loaded = std::make_shared<std::shared_ptr<engine::Prefab>>();
    LocalAssetBundleMgr::LoadAssetAsync<engine::Prefab>(address, [done, loaded](std::shared_ptr<engine::Prefab> prefab) {
        *loaded = std::move(prefab);
        *done = true;
    });
    // The flag is tested before the first wait, so a callback that has already run costs no frame.
    while (!*done)
        co_await engine::NextFrame{};
    IslandTotalView* total = totalView_.Get();
    engine::GameObject* parent = *loaded ? engine::Instantiate(loaded->get(), total != nullptr ? total->scenePos.Get() : nullptr)
                                         : nullptr;
    if (parent == nullptr) {
        LogUtil::LogError("Load " + address.name + " Fail", LogModule::Island);
        co_return;
    }
    LayerUtil::SetSceneLayer(parent);
    parent->transform()->SetLocalPosition(glm::vec3(0.0f));
    // The parent is kept even if the map view turns out to be missing, which is why Initialize
    // tests both.
    sceneParentObj_ = parent;
    mapView_ = parent->GetComponent<IslandMapView>();
    if (!mapView_) LogUtil::LogError(address.name + " has no IslandMapView", LogModule::Island);
}

void IslandCtrl::ShowFor(engine::GameObject* fx, float seconds) {
    if (fx == nullptr) return;
    fx->SetActive(true);
    // The timer holds a Ref and tests it, so an effect destroyed before its time is up is left
    // alone.
    engine::Ref<engine::GameObject> held(fx);
    TimerManager::Instance()->StartTrigger(seconds, [held] {
        if (held) held->SetActive(false);
    });
}

void IslandCtrl::ShowIslandFinishFx() {
    IslandMapView* map = mapView_.Get();
    if (map == nullptr) return;
    ShowFor(map->islandFinishFx.Get(), IslandMgr::Instance().IslandAniConfig().IslandFinishFXTime);
    AudioManager::Instance()->PlaySound(SoundId::island_finish, false);
}

void IslandCtrl::ShowIslandUnlockFx(bool InHasBuildCoin) {
    IslandMapView* map = mapView_.Get();
    if (map == nullptr) return;
    const IslandAniSO& ani = IslandMgr::Instance().IslandAniConfig();
    ShowFor(map->islandUnlockFx.Get(), ani.IslandUnlockFXTime);
    AudioManager::Instance()->PlaySound(SoundId::island_new, false);
    CameraRenderMgr::UnlockZoom zoom;
    zoom.smallSize = ani.UnlockCameraSmallSize;
    zoom.smallTime0 = ani.UnlockSmallTime0;
    zoom.largeSize = ani.UnlockCameraLargeSize;
    zoom.largeTime = ani.UnlockLargeTime;
    // Build mode shows the big island, so the build size comes from BigIslandCameraSize and the
    // play size from SmallIslandCameraSize.
    zoom.buildSize = ani.BigIslandCameraSize;
    zoom.playSize = ani.SmallIslandCameraSize;
    zoom.smallTime = ani.UnlockSmallTime;
    CameraRenderMgr::Instance().ZoomIslandUnlockCamera(InHasBuildCoin, zoom);
}

} // namespace game
