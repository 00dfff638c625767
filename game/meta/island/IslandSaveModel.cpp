/*
 * Holds the island progress record and applies each change to it: loading, unlocking a scene,
 * paying into its step and moving on to the next. A scene is unlocked first, which starts its
 * first step; payments then complete that step, and TryStartStep opens the following one until the
 * asset has none left. CompleteScene must record the finished scene before CheckNeedStartNextScene
 * reports true for it. Small changes just set the save flag, while milestones go through Commit
 * and are written at once.
 */
#include "game/meta/island/IslandSaveModel.h"

#include <algorithm>
#include <memory>

#include "engine/core/Seam.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/save/SaveKeys.h"
#include "game/framework/util/SaturatingInt.h"
#include "game/meta/assets/MetaPorts.h"
#include "game/meta/island/IslandConfigMgr.h"
#include "game/meta/island/IslandSceneResMgr.h"
#include "game/meta/island/IslandSceneSO.h"

namespace game {
namespace {

bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void Remove(std::vector<int32_t>& list, int32_t value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

} // namespace

std::string IslandSaveModel::SaveContentKey() const {
    return SaveKeys::ISLAND_MODEL_DATA_KEY;
}

// An empty or unreadable record is replaced by a default one, which stays a placeholder because no
// step has been started on it.
void IslandSaveModel::LoadProfile(std::string_view InRecordContent) {
    std::optional<IslandTotalSaveData> record;
    if (!InRecordContent.empty()) record = JsonUtil::DeserializeObject<IslandTotalSaveData>(InRecordContent);
    if (record) {
        data_ = std::move(*record);
        // Coins paid below zero would have the step ask for more than its cost.
        int32_t& paid = data_.curSceneSaveData.curStepConsumeNutsCount;
        if (paid < 0) {
            LogUtil::LogErrorFormat("IslandSaveModel curStepConsumeNutsCount {0} below 0 read as 0", LogModule::Island,
                                    paid);
            paid = 0;
            Changed();
        }
        return;
    }
    data_ = IslandTotalSaveData{};
    // Runs after the reset, so the unlocked list is empty and the first entry of the chain is
    // chosen, or the default id when the chain is empty. The island configuration has to be loaded
    // by then.
    data_.curSceneId = GetNextCanUnlockSceneId();
    data_.curSceneSaveData = IslandSceneSaveData{};
    data_.curSceneSaveData.sceneId = data_.curSceneId;
    Changed();
}

std::string IslandSaveModel::GetSaveProfile() {
    return JsonUtil::SerializeObject(data_);
}

int32_t IslandSaveModel::GetNextCanUnlockSceneId() const {
    for (const IslandItemConfig& item : IslandConfigMgr::Instance().CurReliableSceneList)
        if (!Contains(data_.unlockedSceneList, item.sceneId)) return item.sceneId;
    return IslandConst::DefaultSceneID;
}

bool IslandSaveModel::CheckHasCompleteScene(int32_t sceneId) const {
    return Contains(data_.completeSceneList, sceneId);
}

bool IslandSaveModel::CheckUnlockededScene(int32_t sceneId) const {
    return Contains(data_.unlockedSceneList, sceneId);
}

bool IslandSaveModel::CheckNeedStartNextScene() const {
    const IslandSceneSaveData& cur = data_.curSceneSaveData;
    if (!cur.Reliable) return true;
    return CheckHasCompleteScene(cur.sceneId);
}

float IslandSaveModel::GetCurProgress() const {
    const IslandSceneSaveData& cur = data_.curSceneSaveData;
    // Avoids a division by zero before the first step starts and for a step that costs nothing.
    if (cur.curStepTotalConsumeCount == 0) return 0.0f;
    return static_cast<float>(cur.curStepConsumeNutsCount) / static_cast<float>(cur.curStepTotalConsumeCount);
}

IslandStepState IslandSaveModel::GetStepState(int32_t stepId) const {
    const IslandSceneSaveData& cur = data_.curSceneSaveData;
    // Checked before the current step, because a step just paid is both current and complete until
    // the next one starts.
    if (cur.CheckCompleteStep(stepId)) return IslandStepState::Complete;
    if (cur.curStep == stepId) return IslandStepState::Building;
    return IslandStepState::Locked;
}

bool IslandSaveModel::CheckJustCompleteScene(const IslandSceneSO* so) const {
    return data_.curSceneSaveData.CheckSceneComplete(so);
}

void IslandSaveModel::NextCheckNextScene(int32_t /*sceneId*/, const engine::Action<bool>& endAction) const {
    const IslandSceneSaveData& cur = data_.curSceneSaveData;
    bool finished = false;
    if (cur.Reliable && cur.CheckCurStepComplete()) {
        // The callback writes to a local that is read right after the call, so this relies on the
        // load replying before it returns.
        IslandSceneResMgr::Instance().LoadSceneSO(cur.sceneId, [&](const std::shared_ptr<const IslandSceneSO>& so) {
            finished = so != nullptr && so->GetNextStep(cur.completeStepList) == nullptr;
        });
    }
    if (endAction) endAction(finished);
}

void IslandSaveModel::TryUnlockScene(int32_t sceneId, const engine::Action<>& endAction) {
    // Callers may pass an empty action, as RestartCurScene does.
    const auto done = [&endAction] {
        if (endAction) endAction();
    };
    const IslandConfigMgr& config = IslandConfigMgr::Instance();
    IslandSceneResMgr& res = IslandSceneResMgr::Instance();
    if (config.TotalReliableSceneDic.count(sceneId) == 0 || sceneId == IslandConst::DefaultSceneID ||
        !res.CheckAllSceneResExist(sceneId)) {
        done();
        return;
    }
    // A second unlock would start the scene over from its first step and lose what was paid.
    if (CheckUnlockededScene(sceneId)) {
        LogUtil::LogErrorFormat("Repeat Unlock Scene {0} ", LogModule::Island, sceneId);
        done();
        return;
    }
    std::shared_ptr<const IslandSceneSO> so;
    res.LoadSceneSO(sceneId, [&so](const std::shared_ptr<const IslandSceneSO>& loaded) { so = loaded; });
    if (!so) {
        LogUtil::LogError(" Error in TryGetIslandSceneSO ", LogModule::Island);
        done();
        return;
    }
    // The asset is loaded before this point, so a failed load leaves the record untouched. From
    // here on the scene stays unlocked even if its asset has no first step.
    data_.unlockedSceneList.push_back(sceneId);
    engine::Seam<MetaAnalyticsPort>::Get().OnUnlockIsland(CurLevelIndex(), sceneId, SceneIndexOf(sceneId));
    Changed();
    const IslandStepConfig* first = so->GetFirstStep();
    if (first == nullptr) {
        LogUtil::LogErrorFormat("Get  IslandStepConfig Error {0} ", LogModule::Island, sceneId);
        Commit();
        done();
        return;
    }
    // Replaces the step progress of the previous scene; that scene's completion is kept separately
    // in completeSceneList.
    data_.curSceneSaveData = IslandSceneSaveData{};
    data_.curSceneSaveData.StartNewScene(sceneId);
    data_.curSceneId = sceneId;
    StartNextStep(first->stepId, config.GetStepConsume(sceneId, first->stepId));
    Commit();
    done();
}

void IslandSaveModel::TryStartStep(int32_t sceneId, const engine::Action<int32_t>& endAction) {
    IslandSceneSaveData& cur = data_.curSceneSaveData;
    const auto reply = [&endAction](int32_t stepId) {
        if (endAction) endAction(stepId);
    };
    // Only an unlocked scene's own record may start steps: a placeholder (9999, or a scene whose
    // bundles were missing) must stay one, or the first real scene would never unlock.
    if (!CheckUnlockededScene(sceneId) || cur.sceneId != sceneId) {
        reply(cur.curStep);
        return;
    }
    // A step not yet paid in full stays current, so repeated calls reply the same id and keep the
    // coins already paid.
    if (cur.Reliable && !cur.CheckCurStepComplete()) {
        reply(cur.curStep);
        return;
    }
    std::shared_ptr<const IslandSceneSO> so;
    IslandSceneResMgr::Instance().LoadSceneSO(
        sceneId, [&so](const std::shared_ptr<const IslandSceneSO>& loaded) { so = loaded; });
    // Null both when the asset did not load and when every step is complete; in either case the
    // current step is replied and nothing changes.
    const IslandStepConfig* next = so ? so->GetNextStep(cur.completeStepList) : nullptr;
    if (next == nullptr) {
        reply(cur.curStep);
        return;
    }
    const int32_t cost = IslandConfigMgr::Instance().GetStepConsume(sceneId, next->stepId);
    // A record with a started step has that step to close first. A fresh one has curStep 0, which
    // must not end up in the complete list.
    if (cur.Reliable) {
        cur.CompleteStepAndGoNext(next->stepId, cost);
    } else {
        cur.TryStartStep(next->stepId, cost);
    }
    Commit();
    reply(cur.curStep);
}

void IslandSaveModel::StartNextStep(int32_t stepId, int32_t cost) {
    data_.curSceneSaveData.TryStartStep(stepId, cost);
    Changed();
}

// With a cost of 20, paying 5 and then 25 gives 30 and completes the step. The extra 10 is not
// carried over, since starting the next step sets the count back to 0.
bool IslandSaveModel::AddCurStepComsume(int32_t count) {
    IslandSceneSaveData& cur = data_.curSceneSaveData;
    cur.curStepConsumeNutsCount = SaturatingAdd(cur.curStepConsumeNutsCount, count);
    Changed();
    // The second test keeps later payments into a finished step from listing and reporting it
    // again.
    if (cur.CheckCurStepComplete() && !cur.CheckCompleteStep(cur.curStep)) {
        cur.completeStepList.push_back(cur.curStep);
        engine::Seam<MetaAnalyticsPort>::Get().OnFinishStep(CurLevelIndex(), cur.sceneId, SceneIndexOf(cur.sceneId),
                                                    cur.curStep);
        // A part payment just sets the save flag; the payment that completes a step is written at
        // once.
        Commit();
    }
    return cur.CheckCurStepComplete();
}

void IslandSaveModel::CompleteScene(int32_t sceneId) {
    if (CheckHasCompleteScene(sceneId)) return;
    data_.completeSceneList.push_back(sceneId);
    engine::Seam<MetaAnalyticsPort>::Get().OnFinishIsland(CurLevelIndex(), sceneId, SceneIndexOf(sceneId));
    Commit();
}

void IslandSaveModel::TryAddCanShowScene(int32_t sceneId) {
    const std::vector<IslandItemConfig>& chain = IslandConfigMgr::Instance().CurReliableSceneList;
    // The number of scenes shown so far is the index of the next one due. With scene 1 shown, n is
    // 1 and chain[1] alone is accepted; the size test comes before the indexing.
    const size_t n = data_.canShowSceneList.size();
    if (sceneId == IslandConst::DefaultSceneID || n >= chain.size() || Contains(data_.canShowSceneList, sceneId) ||
        chain[n].sceneId != sceneId)
        return;
    data_.canShowSceneList.push_back(sceneId);
    Changed();
}

void IslandSaveModel::RestartCurScene(int32_t sceneId) {
    // Both entries must go before the unlock: a scene still listed as unlocked would be refused as
    // a repeat, and one still listed as complete would count as finished. The shown scenes are
    // kept.
    Remove(data_.completeSceneList, sceneId);
    Remove(data_.unlockedSceneList, sceneId);
    Changed();
    TryUnlockScene(sceneId, {});
}

int32_t IslandSaveModel::SceneIndexOf(int32_t sceneId) const {
    return IslandConfigMgr::Instance().GetSceneIndex(sceneId);
}

int32_t IslandSaveModel::CurLevelIndex() {
    // Without a running level there is no index to report, so analytics gets 0.
    if (!CoreplayMgr::HasInstance() || !CoreplayMgr::Instance().gameData) return 0;
    return CoreplayMgr::Instance().CurLevelIndex();
}

} // namespace game
