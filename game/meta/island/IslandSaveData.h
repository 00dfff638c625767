// The stored record under "ISLAND_MODEL_DATA_KEY": the unlocked, complete and already shown
// scenes, and the progress of the scene being built (its complete steps, the step being built,
// the coins paid into it and its cost).
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/framework/util/JsonUtil.h"
#include "game/framework/util/SaturatingInt.h"
#include "game/meta/island/IslandConst.h"

namespace game {

class IslandSceneSO;

struct IslandSceneSaveData {
    int32_t sceneId = 0;
    std::vector<int32_t> completeStepList;
    // 0 before the first step starts.
    int32_t curStep = 0;
    int32_t curStepConsumeNutsCount = 0;
    int32_t curStepTotalConsumeCount = 0;
    // True once a step has been started from this record; false marks a placeholder whose scene
    // still has to be unlocked.
    bool Reliable = false;

    void TryStartStep(int32_t stepId, int32_t cost);
    void StartNewScene(int32_t InSceneId);
    void CompleteStepAndGoNext(int32_t nextStepId, int32_t nextCost);
    bool CheckSceneComplete(const IslandSceneSO* so) const;
    bool CheckCurStepComplete() const { return curStepConsumeNutsCount >= curStepTotalConsumeCount; }
    bool CheckCompleteStep(int32_t stepId) const {
        return std::find(completeStepList.begin(), completeStepList.end(), stepId) != completeStepList.end();
    }
    int32_t GetRemainStepTotalConsume() const { return SaturatingSub(curStepTotalConsumeCount, curStepConsumeNutsCount); }
};
JSONUTIL_RECORD(IslandSceneSaveData);

struct IslandTotalSaveData {
    std::vector<int32_t> unlockedSceneList;
    std::vector<int32_t> completeSceneList;
    std::vector<int32_t> canShowSceneList;
    IslandSceneSaveData curSceneSaveData;
    int32_t curSceneId = IslandConst::DefaultSceneID;
};
JSONUTIL_RECORD(IslandTotalSaveData);

} // namespace game
