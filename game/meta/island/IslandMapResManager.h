// Fills and empties the carousel's platforms: a scene's full model with its item manager, or its
// preview, loaded from the scene bundles and put on the island layers. The save model's current
// scene is parked, not destroyed, while the player pages away, and reused when they page back.
// Beside it the pool of released item managers.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/framework/core/Singleton.h"
#include "game/meta/island/IslandMapNode.h"
#include "game/meta/island/IslandSceneItemManager.h"
#include "game/meta/island/IslandState.h"

namespace engine {
class Prefab;
}

namespace game {

class IslandMapView;
class IslandNailManMgr;

class IslandSceneItemManagerPool : public Singleton<IslandSceneItemManagerPool> {
public:
    // The last pooled manager, or a new one; the pool owns every manager it ever made.
    IslandSceneItemManager* GetIslandSceneItemManagerFromPool();
    void TryRecycleIslandSceneItemManager(IslandSceneItemManager* manager);
    size_t PooledCount() const { return curScenePool.size(); }
    size_t MadeCount() const { return made_.size(); }

private:
    friend class Singleton<IslandSceneItemManagerPool>;
    IslandSceneItemManagerPool() = default;
    std::vector<IslandSceneItemManager*> curScenePool;
    std::vector<std::unique_ptr<IslandSceneItemManager>> made_;
};

class IslandMapResManager {
public:
    // The mascots of the scenes it places come from `nailMen`, the carousel's mascot manager.
    void Init(IslandMapView* view, IslandNailManMgr* nailMen);
    // The full scene onto the node; the end action runs once, also when nothing could be loaded.
    void LoadSceneManager(IslandMapNode& node, int32_t sceneId, const engine::Action<>& endAction);
    // The preview onto the node; the end action runs once, also when there is none.
    void LoadScenePre(IslandMapNode& node, int32_t sceneId, const engine::Action<>& endAction);
    void TryRelaseSceneManager(IslandMapNode& node);
    void TryReleaseCurScene();
    static IslandSceneShowState GetSceneStateOnResAvaiale(IslandSceneUnlockState state);

    IslandSceneItemManager* CurIslandSceneItemManager() const { return curManager_; }
    engine::Event<>& OnCurSceneChangeAction() { return onCurSceneChange_; }

private:
    void PlaceScene(IslandMapNode& node, int32_t sceneId, const std::shared_ptr<engine::Prefab>& prefab,
                    const engine::Action<>& endAction);
    void DestroyManager(IslandSceneItemManager* manager);
    // The mascot for the step under the scene, entering its loop.
    void LoadNailMan(int32_t InStepID, engine::Transform* InTransform);

    engine::Ref<IslandMapView> view_;
    IslandNailManMgr* nailMen_ = nullptr;
    IslandSceneItemManager* curManager_ = nullptr;
    engine::Event<> onCurSceneChange_;
    // Loads in flight hold a weak copy: one that lands after the map is gone does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace game
