// One island scene the map shows in full: its base, its building steps and its idle effect,
// shown in the look its progress asks for (all grey while locked, built steps bright with the
// step being built coloured up to its paid coins, all bright when complete), switching to the next
// step once one is paid, and parked, reopened or destroyed as the map asks. Pooled and reused.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/meta/island/IslandBaseToBuildGreyCtr.h"
#include "game/meta/island/IslandItemsGroupGreyCtr.h"
#include "game/meta/island/IslandSceneSO.h"
#include "game/meta/island/IslandState.h"

namespace game {

class IslandSceneItemManager {
public:
    ~IslandSceneItemManager();

    void Init(int32_t sceneId, engine::GameObject* sceneObj, std::shared_ptr<const IslandSceneSO> islandSceneSO,
              IslandSceneShowState sceneState);
    // Hides the save model's current scene under the parking place, its animations stopped.
    void SetCurSceneClosedState(engine::Transform* poolTrans);
    // Brings the parked scene back onto a platform and shows its look again.
    void SetCurSceneReOpenState(engine::Transform* parent);
    void TryRealseObj();

    void SetIdleFXActive(bool InActive);
    void PrepareForUnlock();
    void DoUnlockColor();

    engine::GameObject* GetCurBuildStepObj() const { return islandItemsGroupGreyCtr.Obj(); }
    bool GetStepIsSmallHit(int32_t stepID) const;
    void AddCurStepProgressBehav(int32_t coloredCount, bool finishStep, engine::Transform* InHitObj,
                                 const engine::Action<>& endAction);
    void ChangeBuildItem(int32_t targetStepId);
    void RefreshSceneState();
    static void Stop3DAni(engine::GameObject* stepObj);

    engine::Transform* SelfTrans() const { return selfTrans_.Get(); }
    engine::GameObject* SceneObj() const { return sceneObj_.Get(); }
    int32_t SceneId() const { return sceneId_; }
    IslandSceneShowState SceneState() const { return sceneState_; }
    const IslandSceneSO* IslandSceneSOAsset() const { return islandSceneSO_.get(); }
    bool IsNormal() const { return isNomral_; }
    // Whether the scene can be built: its step list is there and says so.
    bool CanBuild() const { return islandSceneSO_ && islandSceneSO_->canBuild; }
    engine::GameObject* StepObj(int32_t stepId) const;
    const IslandItemsGroupGreyCtr& StepColouring() const { return islandItemsGroupGreyCtr; }

private:
    void InitObj();
    void SetAllGreyStatus();
    void SetProgressStatus();
    void SetAllBrightStatus();
    void ShowComplete(engine::GameObject* step, const IslandStepConfig& config);
    void AppearNextStep(int32_t targetStepId, engine::Ref<engine::GameObject> scene);

    engine::Ref<engine::GameObject> sceneObj_;
    engine::Ref<engine::Transform> selfTrans_;
    int32_t sceneId_ = 0;
    IslandSceneShowState sceneState_ = IslandSceneShowState::Locked;
    std::shared_ptr<const IslandSceneSO> islandSceneSO_;
    bool isNomral_ = false;
    // By step id; walked in the asset's step order.
    std::map<int32_t, engine::Ref<engine::GameObject>> stepToBuildObjDic;
    engine::Ref<engine::GameObject> baseToBuildObj;
    engine::Ref<engine::GameObject> baseCanGrayItems;
    engine::Ref<engine::GameObject> baseNoGreyItems;
    engine::Ref<engine::GameObject> IdleFX;
    IslandBaseToBuildGreyCtr islandIBaseToBuildGreyCtr;
    IslandItemsGroupGreyCtr islandItemsGroupGreyCtr;
    int32_t switchTimer_ = -1;
    bool lockHeld_ = false;
};

} // namespace game
