/*
 * Shows a build step's payment as a height on its meshes, passed to the shader through property
 * blocks. Init measures the world height range of the meshes and shows the amount already paid; it
 * must run first, because later calls use that range, the curve and the colouring time.
 * StartColoring then runs one routine at a time, moving the shown progress to the new ratio. When
 * the step is finished, the routine turns the height effect off and starts the completion effects.
 */
#include "game/meta/island/IslandItemsGroupGreyCtr.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "game/framework/core/CoroutineManager.h"
#include "game/meta/island/IslandConfigMgr.h"
#include "game/meta/island/IslandMgr.h"
#include "game/meta/island/IslandPropertyBlocks.h"
#include "game/meta/island/IslandStepAniUtil.h"

namespace game {

namespace {

// One block for every step colouring; each write starts from the renderer's own block.
engine::MaterialPropertyBlock& SharedBlock() {
    static engine::MaterialPropertyBlock block;
    return block;
}

} // namespace

void IslandItemsGroupGreyCtr::Init(engine::GameObject* obj, const IslandStepConfig& config, int32_t InSceneID) {
    obj_ = obj;
    selfTrans_ = obj != nullptr ? obj->transform() : nullptr;
    islandStepConfig = config;
    sceneID = InSceneID;
    animationCurve = config.buildProgressCurve;
    TryStopCurCoroutine();
    // The height range must be measured, and the curve and config stored, before the original
    // state is drawn from them.
    CaculateMeshData();
    SetOriginalColorState();
    const IslandAniSO& ani = IslandMgr::Instance().IslandAniConfig();
    // One colouring lasts a fly interval plus the three phases of a hit: 0.1 + 0.1 + 0.1 + 0.2
    // would give 0.5 seconds.
    ColorItemColorTime = ani.FlyIntervalTime + ani.HitLargeTime + ani.HitSmallTime + ani.HitRestoreTime;
}

void IslandItemsGroupGreyCtr::CaculateMeshData() {
    meshFilterList.clear();
    meshRendererList.clear();
    // The range starts inside out, so that the first mesh replaces both ends. Despite the Z in the
    // names, these hold world y.
    worldZMin = kNoHeight;
    worldZMax = -kNoHeight;
    engine::Transform* self = selfTrans_.Get();
    if (self == nullptr) return;
    for (engine::MeshFilter* f : self->gameObject()->GetComponentsInChildren<engine::MeshFilter>(false))
        meshFilterList.emplace_back(f);
    for (engine::MeshRenderer* r : self->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(false))
        meshRendererList.emplace_back(r);
    for (const auto& filter : meshFilterList) {
        const std::shared_ptr<engine::Mesh>& mesh = filter->sharedMesh();
        if (!mesh) continue;
        const engine::Bounds local = mesh->bounds();
        engine::Transform* t = filter->transform();
        worldZMin = std::min(worldZMin, t->TransformPoint(local.min()).y);
        worldZMax = std::max(worldZMax, t->TransformPoint(local.max()).y);
    }
}

// 15 paid of 60 gives 0.25. A cost of zero or less gives 0 instead of a division by zero, and the
// result is not capped at 1.
float IslandItemsGroupGreyCtr::Ratio(int32_t paid) const {
    const int32_t cost = IslandConfigMgr::Instance().GetStepConsume(sceneID, islandStepConfig.stepId);
    return cost > 0 ? static_cast<float>(paid) / static_cast<float>(cost) : 0.0f;
}

void IslandItemsGroupGreyCtr::SetOriginalColorState() {
    TryStopCurCoroutine();
    // The count belongs to the current step of the current scene while Ratio uses this object's
    // own cost, so this object must stand for the current step.
    const float r = Ratio(IslandMgr::Instance().GetCurSceneCurStepConsumeCount());
    SetPropertyBlock(r, 1.0f);
    curProgressView = curprogressModel = r;
}

void IslandItemsGroupGreyCtr::SetPropertyBlock(float rateShow, float InHitScale) {
    const float span = worldZMax - worldZMin;
    // The hit scale lifts the height by a share of the whole span. With a range of 2 to 6, a curve
    // value of 0.5 and a hit scale of 1.1, h is 2 + 2 + 0.4 = 4.4.
    const float h = worldZMin + span * animationCurve.Evaluate(rateShow) + (InHitScale - 1.0f) * span;
    WritePropertyBlocks(meshRendererList, SharedBlock(), [h](engine::MaterialPropertyBlock& block) {
        block.SetFloat("_InstanceValue", h);
        block.SetFloat("_InstanceEnable", 1.0f);
    });
}

void IslandItemsGroupGreyCtr::ClosePropertyBlock() {
    WritePropertyBlocks(meshRendererList, SharedBlock(),
                        [](engine::MaterialPropertyBlock& block) { block.SetFloat("_InstanceEnable", 0.0f); });
}

void IslandItemsGroupGreyCtr::TryStopCurCoroutine() {
    if (routine_ == 0) return;
    const engine::RoutineId running = routine_;
    routine_ = 0;
    if (CoroutineManager::HasInstance()) CoroutineManager::Instance()->StopCor(running);
}

void IslandItemsGroupGreyCtr::StartColoring(int32_t coloredConsume, bool finishStep, const engine::Action<>& endAction,
                                            engine::Transform* InHitObj) {
    // A colouring that is replaced never calls its end action. The new one starts from the
    // progress shown at that moment, so the height does not jump back.
    TryStopCurCoroutine();
    const float target = Ratio(coloredConsume);
    curprogressModel = target;
    routine_ = CoroutineManager::Instance()->StartCor(
        Coloring(target, finishStep, endAction, engine::Ref<engine::Transform>(InHitObj)));
}

engine::Routine IslandItemsGroupGreyCtr::Coloring(float target, bool finishStep, engine::Action<> endAction,
                                                  engine::Ref<engine::Transform> hitObj) {
    const float start = curProgressView;
    float time = 0.0f;
    while (time < ColorItemColorTime) {
        // The step went with its scene: nothing is left to colour.
        if (!obj_) {
            routine_ = 0;
            co_return;
        }
        time += engine::Time::deltaTime();
        // Clamping makes the last pass land exactly on the target, however long the frame was.
        // From 0.25 to 0.5, half the time shows 0.375.
        const float k = std::clamp(time / ColorItemColorTime, 0.0f, 1.0f);
        curProgressView = start + (target - start) * k;
        // The hit object's x scale makes the height pulse with the hit; without such an object
        // there is no lift.
        SetPropertyBlock(curProgressView, hitObj ? hitObj->localScale().x : 1.0f);
        co_await engine::NextFrame{};
    }
    // Cleared before the end action runs, so that an action which starts another colouring does
    // not stop the routine it is called from.
    routine_ = 0;
    if (finishStep) {
        ClosePropertyBlock();
        engine::GameObject* step = obj_.Get();
        IslandStepAniUtil::ShowFinishFx(step);
        IslandStepAniUtil::PlayStepAnimation(step, BuildStepState::Complete);
        IslandStepAniUtil::Start3DAniAndSound(step, sceneID, islandStepConfig);
    } else {
        // Drawn once more with a hit scale of 1, to remove any lift left over from the last frame.
        SetPropertyBlock(target, 1.0f);
    }
    // Reached only when the colouring runs to its end, not when the step object vanished on the
    // way.
    if (endAction) endAction();
}

} // namespace game
