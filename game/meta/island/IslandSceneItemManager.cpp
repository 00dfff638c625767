/*
 * Builds and redraws one island scene from its object tree and step list. Init finds the scene's
 * parts and maps step ids to objects, then RefreshSceneState picks a look from the state Init was
 * given. The step being built belongs to one colouring controller, which must be pointed at a step
 * before coins are coloured on it. Moving to the next step runs through a timer, with island input
 * blocked until it fires. Progress is read from the save model at each redraw, so nothing about
 * paid steps is kept here.
 */
#include "game/meta/island/IslandSceneItemManager.h"

#include "game/framework/log/LogUtil.h"
#include "game/framework/time/TimerManager.h"
#include "game/meta/island/IslandAniModelHelper.h"
#include "game/meta/island/IslandSoundHelper.h"
#include "game/meta/island/IslandConst.h"
#include "game/meta/island/IslandInputBlocker.h"
#include "game/meta/island/IslandMgr.h"
#include "game/meta/island/IslandStepAniUtil.h"

namespace game {

namespace {

// Gives null for a null parent as well as a missing path, so lookups can be chained: without the
// build root, each step lookup under it also ends in null instead of a crash.
engine::GameObject* Child(engine::GameObject* parent, const char* path) {
    if (parent == nullptr) return nullptr;
    engine::Transform* t = parent->transform()->Find(path);
    return t != nullptr ? t->gameObject() : nullptr;
}

// A destroyed object may still be reachable while it is only marked for destruction, so both
// conditions are tested.
bool Alive(const engine::Ref<engine::GameObject>& obj) {
    return obj && !obj->IsMarkedForDestroy();
}

} // namespace

// The pending timer callback captures this, so it must be cancelled here. An input lock still held
// is given back too, since the cancelled callback was what would have released it. Both singletons
// are checked first because they may already be gone at shutdown.
IslandSceneItemManager::~IslandSceneItemManager() {
    if (switchTimer_ != -1 && TimerManager::HasInstance()) TimerManager::Instance()->CancelTrigger(switchTimer_);
    if (lockHeld_ && IslandInputBlocker::HasInstance()) IslandInputBlocker::Instance().BlockInputIsland(false);
}

void IslandSceneItemManager::Init(int32_t sceneId, engine::GameObject* sceneObj,
                                  std::shared_ptr<const IslandSceneSO> islandSceneSO, IslandSceneShowState sceneState) {
    sceneId_ = sceneId;
    sceneObj_ = sceneObj;
    selfTrans_ = sceneObj != nullptr ? sceneObj->transform() : nullptr;
    islandSceneSO_ = std::move(islandSceneSO);
    sceneState_ = sceneState;
    isNomral_ = static_cast<bool>(islandSceneSO_);
    InitObj();
}

// Activates the scene first, even when it has no buildable steps, then collects the parts and
// draws the look. The redraw comes last because it reads the step map and the base controller
// filled above it.
void IslandSceneItemManager::InitObj() {
    engine::GameObject* scene = sceneObj_.Get();
    if (scene != nullptr) scene->SetActive(true);
    // A missing step list counts as a scene that cannot be built: it keeps its authored look.
    if (!CanBuild()) return;
    IdleFX = Child(scene, IslandConst::IdleFXPath);
    baseToBuildObj = Child(scene, IslandConst::IslandSceneBaseToBuild);
    baseCanGrayItems = Child(scene, IslandConst::IslandSceneCanGrayItems);
    baseNoGreyItems = Child(scene, IslandConst::IslandSceneNoGreyItems);
    islandIBaseToBuildGreyCtr.Init(baseCanGrayItems.Get());
    // The manager can be initialised again for another scene, so steps of the earlier one must not
    // stay in the map.
    stepToBuildObjDic.clear();
    if (!isNomral_) return;
    for (const IslandStepConfig& step : islandSceneSO_->sceneStepList) {
        engine::GameObject* obj = Child(baseToBuildObj.Get(), step.path.c_str());
        if (obj == nullptr) {
            LogUtil::LogError("Not find " + step.path, LogModule::Island);
            // A step without an object is logged and left out; StepObj then returns null for it
            // and the drawing loops pass over it, while the other steps still show.
            continue;
        }
        // If two steps share an id, the first one in the list keeps the entry.
        stepToBuildObjDic.try_emplace(step.stepId, obj);
    }
    RefreshSceneState();
}

engine::GameObject* IslandSceneItemManager::StepObj(int32_t stepId) const {
    const auto it = stepToBuildObjDic.find(stepId);
    return it != stepToBuildObjDic.end() ? it->second.Get() : nullptr;
}

// Uses the state stored by Init, the only place that sets it; a changed state needs a new Init
// before it shows. The available and unavailable variants of a state look the same here.
void IslandSceneItemManager::RefreshSceneState() {
    if (!CanBuild()) return;
    switch (sceneState_) {
    case IslandSceneShowState::CommingSoon:
    case IslandSceneShowState::Locked: SetAllGreyStatus(); break;
    case IslandSceneShowState::UnLocked_UnAvailable:
    case IslandSceneShowState::UnLocked_Available: SetProgressStatus(); break;
    case IslandSceneShowState::Complete_UnAvailable:
    case IslandSceneShowState::Complete_Available: SetAllBrightStatus(); break;
    }
}

// Grey passes true to the base controller, while the progress and bright looks pass false. Every
// step object is hidden, so only the base remains to be seen.
void IslandSceneItemManager::SetAllGreyStatus() {
    islandIBaseToBuildGreyCtr.SetOriginalColorState(true);
    for (const auto& [id, step] : stepToBuildObjDic)
        if (step) step->SetActive(false);
}

void IslandSceneItemManager::ShowComplete(engine::GameObject* step, const IslandStepConfig& config) {
    step->SetActive(true);
    IslandStepAniUtil::PlayStepAnimation(step, BuildStepState::CompleteIdle);
    IslandStepAniUtil::Start3DAniAndSound(step, sceneId_, config);
}

void IslandSceneItemManager::SetProgressStatus() {
    islandIBaseToBuildGreyCtr.SetOriginalColorState(false);
    IslandMgr& islands = IslandMgr::Instance();
    // A step paid in full whose colouring was cut short never moved on: it does now, before the
    // steps are drawn, or the island would wait for coins it no longer takes.
    if (islands.HasSaveModel()) {
        IslandSaveModel& save = islands.IslandSaveModel();
        const IslandSceneSaveData& cur = save.data().curSceneSaveData;
        // All four conditions matter: the save must be on this very scene, its data marked
        // reliable, the current step fully paid, and the scene not yet complete. Otherwise
        // redrawing an older or finished island would move the player's current step.
        if (save.CurSceneId() == sceneId_ && cur.Reliable && cur.CheckCurStepComplete() &&
            !save.CheckHasCompleteScene(sceneId_))
            save.TryStartStep(sceneId_, {});
    }
    for (const IslandStepConfig& config : islandSceneSO_->sceneStepList) {
        engine::GameObject* step = StepObj(config.stepId);
        if (step == nullptr) continue;
        // Without a save model each step counts as locked and is hidden, leaving the bare base.
        switch (islands.HasSaveModel() ? islands.GetStepState(config.stepId) : IslandStepState::Locked) {
        case IslandStepState::Building:
            step->SetActive(true);
            // Hands the step to the single colouring controller, which GetCurBuildStepObj and
            // AddCurStepProgressBehav then work on.
            islandItemsGroupGreyCtr.Init(step, config, sceneId_);
            break;
        case IslandStepState::Complete: ShowComplete(step, config); break;
        default: step->SetActive(false); break;
        }
    }
}

void IslandSceneItemManager::SetAllBrightStatus() {
    islandIBaseToBuildGreyCtr.SetOriginalColorState(false);
    for (const IslandStepConfig& config : islandSceneSO_->sceneStepList)
        if (engine::GameObject* step = StepObj(config.stepId)) ShowComplete(step, config);
}

bool IslandSceneItemManager::GetStepIsSmallHit(int32_t stepID) const {
    const IslandStepConfig* config = islandSceneSO_ ? islandSceneSO_->GetIslandStepConfig(stepID) : nullptr;
    if (config == nullptr) {
        LogUtil::LogErrorFormat("GetStepIsSmallHit error sceneID:{0}, stepID:{1}", LogModule::Island, sceneId_, stepID);
        return false;
    }
    return config->isSmallHit;
}

// Works on whichever step was last given to the colouring controller, by SetProgressStatus or
// AppearNextStep. In a scene that cannot be built it returns without running endAction.
void IslandSceneItemManager::AddCurStepProgressBehav(int32_t coloredCount, bool finishStep, engine::Transform* InHitObj,
                                                     const engine::Action<>& endAction) {
    if (!CanBuild()) return;
    islandItemsGroupGreyCtr.StartColoring(coloredCount, finishStep, endAction, InHitObj);
}

// Schedules the next step's appearance after a delay. An unknown step is refused before the lock
// is taken, so that path has nothing to release.
void IslandSceneItemManager::ChangeBuildItem(int32_t targetStepId) {
    if (!CanBuild()) return;
    if (StepObj(targetStepId) == nullptr) {
        LogUtil::LogErrorFormat("stepToBuildObjDic Not ContainsKey {0}", LogModule::Island, targetStepId);
        return;
    }
    // A second call replaces the waiting switch, so only the latest target appears. The lock is
    // taken only if not already held: two quick calls make one block, matched by the one release
    // in AppearNextStep.
    if (switchTimer_ != -1) TimerManager::Instance()->CancelTrigger(switchTimer_);
    if (!lockHeld_) IslandInputBlocker::Instance().BlockInputIsland(true);
    lockHeld_ = true;
    // The callback carries the scene it was started for, so that it can tell whether the manager
    // has since been given another.
    engine::Ref<engine::GameObject> scene = sceneObj_;
    switchTimer_ = TimerManager::Instance()->StartTrigger(IslandConst::CompleteSwichToNextDelay(),
                                                          [this, targetStepId, scene] {
                                                              // Cleared before the step is shown, so that neither
                                                              // a later ChangeBuildItem nor the destructor cancels
                                                              // a timer that has already fired.
                                                              switchTimer_ = -1;
                                                              AppearNextStep(targetStepId, scene);
                                                          });
}

void IslandSceneItemManager::AppearNextStep(int32_t targetStepId, engine::Ref<engine::GameObject> scene) {
    // The lock goes back whatever became of the scene meanwhile.
    if (lockHeld_) {
        lockHeld_ = false;
        IslandInputBlocker::Instance().BlockInputIsland(false);
    }
    // Drops a switch whose scene was destroyed, released or replaced during the delay; otherwise a
    // step id from the old scene could show a step in the new one.
    if (!Alive(scene) || scene.Get() != sceneObj_.Get() || !islandSceneSO_) return;
    engine::GameObject* step = StepObj(targetStepId);
    const IslandStepConfig* config = islandSceneSO_->GetIslandStepConfig(targetStepId);
    if (step == nullptr || config == nullptr) return;
    step->SetActive(true);
    // Moves the colouring controller on to the new step, so that the next coins colour this one
    // and not the step just finished.
    islandItemsGroupGreyCtr.Init(step, *config, sceneId_);
    IslandStepAniUtil::PlayStepAnimation(step, BuildStepState::Appear);
}

void IslandSceneItemManager::Stop3DAni(engine::GameObject* stepObj) {
    if (stepObj == nullptr) return;
    for (IslandAniModelHelper* helper : stepObj->GetComponentsInChildren<IslandAniModelHelper>(true))
        helper->Dispose();
    for (IslandSoundHelper* sound : stepObj->GetComponentsInChildren<IslandSoundHelper>(true))
        sound->Dispose();
}

// Parks the scene without destroying it. The object references and the step map stay valid, which
// is what lets SetCurSceneReOpenState show it again without a new Init.
void IslandSceneItemManager::SetCurSceneClosedState(engine::Transform* poolTrans) {
    engine::GameObject* scene = sceneObj_.Get();
    if (scene == nullptr) return;
    Stop3DAni(scene);
    scene->SetActive(false);
    scene->transform()->SetParent(poolTrans, true);
}

void IslandSceneItemManager::SetCurSceneReOpenState(engine::Transform* parent) {
    engine::GameObject* scene = sceneObj_.Get();
    if (scene == nullptr) return;
    scene->transform()->SetParent(parent, true);
    scene->SetActive(true);
    // Set after the reparenting because a local position is relative to the parent: the scene then
    // sits at the platform's origin, wherever it was parked.
    scene->transform()->SetLocalPosition(glm::vec3(0.0f));
    // Closing disposed the model animations and sounds; for completed steps this redraw starts
    // them again through ShowComplete.
    RefreshSceneState();
}

// Colouring is stopped before the objects it works on are destroyed. The step list is kept, so
// CanBuild can still be true afterwards, but the emptied map makes StepObj return null. A switch
// still waiting on its timer finds the scene gone and only gives the input lock back.
void IslandSceneItemManager::TryRealseObj() {
    isNomral_ = false;
    islandItemsGroupGreyCtr.TryStopCurCoroutine();
    if (IdleFX) engine::Destroy(IdleFX);
    IdleFX = nullptr;
    if (engine::GameObject* scene = sceneObj_.Get()) {
        Stop3DAni(scene);
        engine::Destroy(scene);
    }
    sceneObj_ = nullptr;
    selfTrans_ = nullptr;
    stepToBuildObjDic.clear();
}

// Does nothing when the scene has no idle effect or has been released.
void IslandSceneItemManager::SetIdleFXActive(bool InActive) {
    if (engine::GameObject* fx = IdleFX.Get()) fx->SetActive(InActive);
}

void IslandSceneItemManager::PrepareForUnlock() {
    islandIBaseToBuildGreyCtr.PrepareForUnlock();
}

void IslandSceneItemManager::DoUnlockColor() {
    islandIBaseToBuildGreyCtr.DoUnlock();
}

} // namespace game
