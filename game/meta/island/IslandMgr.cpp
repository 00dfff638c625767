/*
 * Moves the island progress forward at start-up and answers questions about it from the save
 * model. Initialize creates the record, then the unlock routines wait frame by frame for the save
 * model's callbacks before the resource downloads are started. TryUnLockNextScene later offers the
 * same scene unlock on request, without waiting. Some queries return a default when there is no
 * record and others dereference it, so HasSaveModel has to be checked before those.
 */
#include "game/meta/island/IslandMgr.h"

#include "engine/assets/TextAsset.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/settings/LocalAssetKeys.h"
#include "game/coreplay/model/AssetType.h"
#include "game/framework/log/LogUtil.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/meta/island/IslandConfigMgr.h"
#include "game/meta/island/IslandSceneResMgr.h"

namespace game {

// The record and the scene configuration must exist before the unlock routines run, as these read
// saveModel_ and TotalSceneHashSet.
engine::Routine IslandMgr::Initialize() {
    LoadAniConfig();
    saveModel_ = BaseSaveCtrl::Create<game::IslandSaveModel>();
    IslandConfigMgr::Instance().Init();
    co_await TryUnlockSceneOrStep();
    IslandSceneResMgr& res = IslandSceneResMgr::Instance();
    res.Init();
    res.TryDownloadMoreSceneRes();
    res.TryUpdateSpecialIsland();
}

void IslandMgr::LoadAniConfig() {
    const AssetAddress& address = LocalAssetKeys::IslandAniConfig;
    const auto asset = LocalAssetBundleMgr::LoadAssetSync<engine::TextAsset>(address);
    // This text is logged when there is no asset to parse, since FromJson, which receives the
    // string for its own message, is then not called.
    std::string error = "the asset is missing";
    std::optional<IslandAniSO> loaded = asset ? IslandAniSO::FromJson(asset->text(), error) : std::nullopt;
    if (!loaded) {
        LogUtil::LogError("Load " + address.name + " Fail, defaults in use: " + error, LogModule::Island);
        loaded = IslandAniSO{};
    }
    aniConfig_ = std::move(*loaded);
}

engine::Routine IslandMgr::TryUnlockSceneOrStep() {
    co_await TryUnLockedNextScene();
    co_await TryUnlockNextStep();
}

engine::Routine IslandMgr::TryUnLockedNextScene() {
    game::IslandSaveModel& save = *saveModel_;
    if (!save.CheckNeedStartNextScene()) {
        // The optional tells "no answer yet" from "not finished", and shared ownership lets the
        // callback write its answer on a later frame. A false answer ends the routine with the
        // scene still current.
        auto reply = std::make_shared<std::optional<bool>>();
        save.NextCheckNextScene(save.CurSceneId(), [reply](bool finished) { *reply = finished; });
        while (!reply->has_value())
            co_await engine::NextFrame{};
        if (!**reply) co_return;
        save.CompleteScene(save.CurSceneId());
    }
    // The next id is asked for after CompleteScene, so it reflects the scene just recorded. An id
    // that is not configured, or whose resources are absent, leaves the unlock for a later
    // attempt.
    const int32_t next = save.GetNextCanUnlockSceneId();
    if (IslandConfigMgr::Instance().TotalSceneHashSet.count(next) == 0 ||
        !IslandSceneResMgr::Instance().CheckAllSceneResExist(next))
        co_return;
    auto unlocked = std::make_shared<bool>(false);
    save.TryUnlockScene(next, [unlocked] { *unlocked = true; });
    while (!*unlocked)
        co_await engine::NextFrame{};
}

engine::Routine IslandMgr::TryUnlockNextStep() {
    auto replied = std::make_shared<bool>(false);
    // The step id passed to the callback is ignored; only the fact that the save model has replied
    // lets the routine go on.
    saveModel_->TryStartStep(saveModel_->CurSceneId(), [replied](int32_t) { *replied = true; });
    while (!*replied)
        co_await engine::NextFrame{};
}

void IslandMgr::TryUnLockNextScene(const engine::Action<>& endAction) {
    const auto done = [&endAction] {
        if (endAction) endAction();
    };
    // Only a finished scene (or none yet) makes way for the next: unlocking over a scene being
    // built would replace its progress.
    if (!saveModel_ || !saveModel_->CheckNeedStartNextScene()) {
        done();
        return;
    }
    const int32_t next = saveModel_->GetNextCanUnlockSceneId();
    if (IslandConfigMgr::Instance().TotalSceneHashSet.count(next) == 0 ||
        !IslandSceneResMgr::Instance().CheckAllSceneResExist(next)) {
        done();
        return;
    }
    // The save model takes over endAction here, so done must not be called on this path as well or
    // the action could run twice.
    saveModel_->TryUnlockScene(next, endAction);
}

bool IslandMgr::CheckUnlockedScene(int32_t sceneId) const {
    return saveModel_ && saveModel_->CheckUnlockededScene(sceneId);
}

int32_t IslandMgr::GetCurSceneCurStepConsumeCount() const {
    return saveModel_ ? saveModel_->GetCurSceneCurStepConsumeCount() : 0;
}

bool IslandMgr::CheckCurSceneComplete() const {
    return saveModel_->CheckNeedStartNextScene();
}

bool IslandMgr::CheckCanToBuild() const {
    return PlayerAssetMgr::Instance().GetAssetCount(AssetType::BuildingCoin) > 0;
}

IslandSceneUnlockState IslandMgr::GetIslandSceneUnlockState(int32_t sceneId) const {
    // Completion is tested first, so a scene that is complete and still the current one reports
    // Complete, not UnLocked.
    if (saveModel_->CheckHasCompleteScene(sceneId)) return IslandSceneUnlockState::Complete;
    if (saveModel_->CurSceneId() == sceneId) return IslandSceneUnlockState::UnLocked;
    return IslandSceneUnlockState::Locked;
}

float IslandMgr::GetCurStepProgress() const {
    return saveModel_->GetCurProgress();
}

IslandStepState IslandMgr::GetStepState(int32_t stepId) const {
    return saveModel_->GetStepState(stepId);
}

} // namespace game
