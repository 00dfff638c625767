/*
 * Binds the two stored records to JSON and moves the current scene's record from step to step.
 */
#include "game/meta/island/IslandSaveData.h"

#include "game/framework/util/JsonRecord.h"
#include "game/meta/island/IslandSceneSO.h"

namespace game {

// The order of the names is the key order of the stored text, which a test compares literally.
JSONUTIL_RECORD_FIELDS(IslandSceneSaveData, sceneId, completeStepList, curStep, curStepConsumeNutsCount,
                       curStepTotalConsumeCount, Reliable)
JSONUTIL_RECORD_FIELDS(IslandTotalSaveData, unlockedSceneList, completeSceneList, canShowSceneList,
                       curSceneSaveData, curSceneId)

void IslandSceneSaveData::TryStartStep(int32_t stepId, int32_t cost) {
    curStep = stepId;
    curStepConsumeNutsCount = 0;
    curStepTotalConsumeCount = cost;
    Reliable = true;
}

// Leaves Reliable as it was; TryStartStep sets it.
void IslandSceneSaveData::StartNewScene(int32_t InSceneId) {
    sceneId = InSceneId;
    completeStepList.clear();
    curStep = 0;
    curStepConsumeNutsCount = 0;
    curStepTotalConsumeCount = 0;
}

void IslandSceneSaveData::CompleteStepAndGoNext(int32_t nextStepId, int32_t nextCost) {
    // A step paid in full is usually listed already by the payment itself, so it is not added
    // twice.
    if (!CheckCompleteStep(curStep)) completeStepList.push_back(curStep);
    curStep = nextStepId;
    curStepConsumeNutsCount = 0;
    curStepTotalConsumeCount = nextCost;
}

bool IslandSceneSaveData::CheckSceneComplete(const IslandSceneSO* so) const {
    if (so == nullptr) return false;
    // The order of completion does not matter, and an asset without steps counts as complete.
    for (const IslandStepConfig& step : so->sceneStepList)
        if (!CheckCompleteStep(step.stepId)) return false;
    return true;
}

} // namespace game
