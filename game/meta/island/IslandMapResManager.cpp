/*
 * Puts an island scene's full model or its preview on a carousel node and takes it off again. A
 * full load goes from LoadSceneManager through the prefab callback into PlaceScene, which
 * instantiates the model, borrows an item manager from the pool and gives that manager to the
 * node; DestroyManager undoes this. curManager_ remembers the manager of the save model's current
 * scene, so releasing its node parks the model and a later load of the same id reuses it without
 * loading the scene prefab again. Init comes first: without it, mascots are skipped and a parked
 * scene gets a null pool transform.
 */
#include "game/meta/island/IslandMapResManager.h"

#include "game/meta/island/IslandNailManMgr.h"

#include <algorithm>

#include "engine/assets/Prefab.h"
#include "game/framework/log/LogUtil.h"
#include "game/meta/island/IslandMgr.h"
#include "game/meta/island/IslandSceneResMgr.h"
#include "game/meta/island/IslandViews.h"
#include "game/meta/island/LayerUtil.h"

namespace game {

// Takes from the back of the free list, so the manager released last is reused first. The raw
// pointers stay valid while made_ grows, because each manager has its own allocation.
IslandSceneItemManager* IslandSceneItemManagerPool::GetIslandSceneItemManagerFromPool() {
    if (!curScenePool.empty()) {
        IslandSceneItemManager* manager = curScenePool.back();
        curScenePool.pop_back();
        return manager;
    }
    made_.push_back(std::make_unique<IslandSceneItemManager>());
    return made_.back().get();
}

void IslandSceneItemManagerPool::TryRecycleIslandSceneItemManager(IslandSceneItemManager* manager) {
    if (manager == nullptr) return;
    // A manager listed twice would later be handed to two nodes at once, so a second release of
    // the same one is dropped.
    if (std::find(curScenePool.begin(), curScenePool.end(), manager) == curScenePool.end())
        curScenePool.push_back(manager);
}

void IslandMapResManager::Init(IslandMapView* view, IslandNailManMgr* nailMen) {
    view_ = view;
    nailMen_ = nailMen;
}

void IslandMapResManager::LoadNailMan(int32_t InStepID, engine::Transform* InTransform) {
    if (nailMen_ == nullptr || InTransform == nullptr) return;
    if (NailManMono* mono = nailMen_->LoadNailMan(InStepID, InTransform)) mono->OnEnter();
}

// Meant for a scene whose resources are present; the default branch turns every state other than
// Complete and UnLocked into Locked.
IslandSceneShowState IslandMapResManager::GetSceneStateOnResAvaiale(IslandSceneUnlockState state) {
    switch (state) {
    case IslandSceneUnlockState::Complete: return IslandSceneShowState::Complete_Available;
    case IslandSceneUnlockState::UnLocked: return IslandSceneShowState::UnLocked_Available;
    default: return IslandSceneShowState::Locked;
    }
}

namespace {

int32_t SavedCurSceneId() {
    const IslandMgr& islands = IslandMgr::Instance();
    return islands.HasSaveModel() ? islands.IslandSaveModel().CurSceneId() : 0;
}

int32_t SavedCurStepId() {
    IslandMgr& islands = IslandMgr::Instance();
    return islands.HasSaveModel() ? islands.IslandSaveModel().CurStepId() : 0;
}

} // namespace

void IslandMapResManager::LoadSceneManager(IslandMapNode& node, int32_t sceneId, const engine::Action<>& endAction) {
    // Reuse is decided by scene id alone and comes before the resource check, so a model that is
    // still held needs no new load.
    if (curManager_ != nullptr && curManager_->SceneId() == sceneId) {
        // Paging back to the scene being built: the parked scene comes back as it was.
        node.SetIslandSceneItemManager(curManager_);
        curManager_->SetCurSceneReOpenState(node.SelfTrans.Get());
        if (engine::GameObject* scene = curManager_->SceneObj()) LoadNailMan(SavedCurStepId(), scene->transform());
        if (endAction) endAction();
        return;
    }
    IslandSceneResMgr& res = IslandSceneResMgr::Instance();
    if (!res.CheckAllSceneResExist(sceneId)) {
        LogUtil::LogError("Deal Scene Res Unavaible", LogModule::Island);
        if (endAction) endAction();
        return;
    }
    // The node is kept by address and used when the prefab arrives, so it must stay in place until
    // then; the weak copy of alive_ covers only the lifetime of this manager.
    IslandMapNode* target = &node;
    const std::weak_ptr<bool> alive = alive_;
    res.LoadScenePrefabAsync(sceneId, [this, alive, target, sceneId, endAction](const std::shared_ptr<engine::Prefab>& prefab) {
        // The map went with its run while the model was loading.
        if (alive.expired()) return;
        PlaceScene(*target, sceneId, prefab, endAction);
    });
}

void IslandMapResManager::PlaceScene(IslandMapNode& node, int32_t sceneId, const std::shared_ptr<engine::Prefab>& prefab,
                                     const engine::Action<>& endAction) {
    engine::Transform* platform = node.SelfTrans.Get();
    if (!prefab || platform == nullptr) {
        if (endAction) endAction();
        return;
    }
    IslandMgr& islands = IslandMgr::Instance();
    if (islands.HasSaveModel()) islands.IslandSaveModel().TryAddCanShowScene(sceneId);
    engine::GameObject* sceneObj = engine::Instantiate(prefab.get(), platform);
    if (sceneObj == nullptr) {
        if (endAction) endAction();
        return;
    }
    sceneObj->transform()->SetLocalPosition(glm::vec3(0.0f));
    LayerUtil::SetSceneLayer(sceneObj);
    IslandSceneItemManager* manager = IslandSceneItemManagerPool::Instance().GetIslandSceneItemManagerFromPool();
    // GetIslandSceneUnlockState dereferences the save model, so without one the scene counts as
    // Locked and the question is not asked.
    const IslandSceneShowState state =
        GetSceneStateOnResAvaiale(islands.HasSaveModel() ? islands.GetIslandSceneUnlockState(sceneId)
                                                         : IslandSceneUnlockState::Locked);
    std::shared_ptr<const IslandSceneSO> so;
    // The lambda writes to a local that is read straight afterwards, so this relies on the
    // callback running before LoadSceneSO returns.
    IslandSceneResMgr::Instance().LoadSceneSO(sceneId, [&so](const std::shared_ptr<const IslandSceneSO>& loaded) { so = loaded; });
    // Present bundles without a readable step list: the model stays as authored and is not built.
    if (!so) LogUtil::LogWarningFormat("Scene {0} has no step list; shown as authored", LogModule::Island, sceneId);
    // The scene being built shows its mascot by the step under way, a complete or locked one by its last.
    const int32_t mascotStep = state == IslandSceneShowState::UnLocked_Available ? SavedCurStepId()
                               : so                                              ? static_cast<int32_t>(so->sceneStepList.size())
                                                                                 : 0;
    // The mascot search tries the points below the given step: step 3 looks at indexes 0, 1 and 2,
    // and a complete scene of 8 steps looks at 0 to 7. Step 0, as for a complete scene without a
    // step list, finds no point and places no mascot.
    LoadNailMan(mascotStep, sceneObj->transform());
    manager->Init(sceneId, sceneObj, so, state);
    node.SetIslandSceneItemManager(manager);
    // The node and curManager_ are both set before the event fires, so a listener asking for the
    // current manager gets the new one.
    if (sceneId == SavedCurSceneId()) {
        curManager_ = manager;
        onCurSceneChange_.Invoke();
    }
    if (endAction) endAction();
}

void IslandMapResManager::LoadScenePre(IslandMapNode& node, int32_t sceneId, const engine::Action<>& endAction) {
    IslandSceneResMgr& res = IslandSceneResMgr::Instance();
    if (!res.CheckPreResExist(sceneId)) {
        if (endAction) endAction();
        return;
    }
    IslandMapNode* target = &node;
    const std::weak_ptr<bool> alive = alive_;
    res.LoadPrePrefabAsync(sceneId, [alive, target, sceneId, endAction, this](const std::shared_ptr<engine::Prefab>& prefab) {
        if (alive.expired()) return;
        engine::Transform* platform = target->SelfTrans.Get();
        if (prefab && platform != nullptr) {
            if (nailMen_ != nullptr) nailMen_->ClearCurNailMan();
            IslandMgr& islands = IslandMgr::Instance();
            if (islands.HasSaveModel()) islands.IslandSaveModel().TryAddCanShowScene(sceneId);
            // SetIslandPre also turns IsPre on, which later sends TryRelaseSceneManager down its
            // preview branch. When no object is created, the node keeps its earlier content and
            // flag.
            if (engine::GameObject* pre = engine::Instantiate(prefab.get(), platform)) {
                            pre->transform()->SetLocalPosition(glm::vec3(0.0f));
                LayerUtil::SetSceneLayer(pre);
                target->SetIslandPre(pre, sceneId);
            }
        }
        if (endAction) endAction();
    });
}

// The id is read before the model is let go and is then used to release the resources; the manager
// returns to the pool last, when nothing here needs it any more.
void IslandMapResManager::DestroyManager(IslandSceneItemManager* manager) {
    const int32_t sceneId = manager->SceneId();
    manager->TryRealseObj();
    IslandSceneResMgr::Instance().TryReleaseSceneRes(sceneId);
    IslandSceneItemManagerPool::Instance().TryRecycleIslandSceneItemManager(manager);
}

void IslandMapResManager::TryRelaseSceneManager(IslandMapNode& node) {
    // IsPre stays true after the preview is taken out, so a second call gets a null object and
    // does not release the preview resources twice.
    if (node.IsPre) {
        int32_t sceneId = 0;
        if (engine::GameObject* pre = node.OnPushOutPre(sceneId)) {
            engine::Destroy(pre);
            IslandSceneResMgr::Instance().TryReleasePreRes(sceneId);
        }
        return;
    }
    IslandSceneItemManager* manager = node.OnPushoutScene();
    if (manager == nullptr) return;
    if (nailMen_ != nullptr) nailMen_->ReleaseOtherNailMan();
    if (manager->SceneId() == SavedCurSceneId()) {
        curManager_ = manager;
        engine::Transform* pool = view_ ? view_->poolTrans.Get() : nullptr;
        manager->SetCurSceneClosedState(pool);
        return;
    }
    // Gets here when the save model has moved on from the scene curManager_ holds. Clearing the
    // pointer keeps it from naming a manager the pool may hand to another scene.
    if (manager == curManager_) curManager_ = nullptr;
    DestroyManager(manager);
}

// Destroys the held scene even if it is still the save model's current one, which
// TryRelaseSceneManager would only park.
void IslandMapResManager::TryReleaseCurScene() {
    if (curManager_ == nullptr) return;
    IslandSceneItemManager* manager = curManager_;
    curManager_ = nullptr;
    if (nailMen_ != nullptr) nailMen_->ReleaseOtherNailMan();
    DestroyManager(manager);
}

} // namespace game
