// The player's island progress under "ISLAND_MODEL_DATA_KEY", with the rules that change it:
// unlocking a scene starts its first step, paid steps complete, the next step starts, a finished
// scene is recorded, and the map's shown scenes grow along the chain. Steps completed, scenes
// unlocked and scenes finished are written to disk at once, so a killed run keeps every paid step.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "game/framework/save/BaseSaveCtrl.h"
#include "game/meta/island/IslandSaveData.h"
#include "game/meta/island/IslandState.h"

namespace game {

class IslandSceneSO;

class IslandSaveModel : public BaseSaveCtrl {
public:
    std::string SaveContentKey() const override;
    void LoadProfile(std::string_view InRecordContent) override;
    std::string GetSaveProfile() override;

    int32_t CurSceneId() const { return data_.curSceneId; }
    int32_t CurStepId() const { return data_.curSceneSaveData.curStep; }
    const IslandTotalSaveData& data() const { return data_; }

    // The first scene of the chain not yet unlocked; 9999 when there is none.
    int32_t GetNextCanUnlockSceneId() const;
    bool CheckHasCompleteScene(int32_t sceneId) const;
    bool CheckUnlockededScene(int32_t sceneId) const;
    // Whether the current scene is recorded complete.
    bool CheckAllIslandComplete() const { return CheckHasCompleteScene(data_.curSceneId); }
    // True while no step has been started from the current record, or its scene is complete.
    bool CheckNeedStartNextScene() const;
    int32_t GetCurSceneCurStepConsumeCount() const { return data_.curSceneSaveData.curStepConsumeNutsCount; }
    int32_t GetCurStepTotalConsume() const { return data_.curSceneSaveData.curStepTotalConsumeCount; }
    int32_t GetRemainStepTotalConsume() const { return data_.curSceneSaveData.GetRemainStepTotalConsume(); }
    // Paid ÷ cost (above 1 after an overpayment); 0 for a cost of 0.
    float GetCurProgress() const;
    IslandStepState GetStepState(int32_t stepId) const;
    int32_t GetUnlockedScenesCount() const { return static_cast<int32_t>(data_.unlockedSceneList.size()); }
    int32_t GetCanShowScenesCount() const { return static_cast<int32_t>(data_.canShowSceneList.size()); }
    const std::vector<int32_t>& GetCanShowScenes() const { return data_.canShowSceneList; }
    // Whether every step of the asset is among the current scene's complete steps.
    bool CheckJustCompleteScene(const IslandSceneSO* so) const;
    // Replies whether the current scene is finished: its last step paid and no step left.
    void NextCheckNextScene(int32_t sceneId, const engine::Action<bool>& endAction) const;

    // Unlocks a configured scene whose bundles are on the device and starts its first step. A scene
    // already unlocked keeps its progress. The end action runs once on every path.
    void TryUnlockScene(int32_t sceneId, const engine::Action<>& endAction);
    // Makes sure a step of the current, unlocked scene is being built, and replies its id.
    void TryStartStep(int32_t sceneId, const engine::Action<int32_t>& endAction);
    void StartNextStep(int32_t stepId, int32_t cost);
    // Pays coins into the current step; true when it is now fully paid.
    bool AddCurStepComsume(int32_t count);
    void CompleteScene(int32_t sceneId);
    // Records that the map has shown the scene, only when it is the next one along the chain.
    void TryAddCanShowScene(int32_t sceneId);
    // Developer command: the scene unlocks again from its first step.
    void RestartCurScene(int32_t sceneId);

private:
    void Changed() { IsNeedSave = true; }
    // Writes the record to disk now, for changes a killed run must not lose.
    void Commit() {
        IsNeedSave = true;
        ImmediateSave();
    }
    int32_t SceneIndexOf(int32_t sceneId) const;
    static int32_t CurLevelIndex();

    IslandTotalSaveData data_;
};

} // namespace game
