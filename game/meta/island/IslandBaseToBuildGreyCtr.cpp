/*
 * Switches a set of mesh renderers between grey and colour by writing shader floats through a
 * shared property block. Init gathers the renderers; the state setters and each frame of the
 * unlock sweep then write to all of them. routine_ and maskHeld_ record the running sweep and the
 * touch mask it holds, so that StopSweep can end both from Init, DoUnlock or the destructor.
 */
#include "game/meta/island/IslandBaseToBuildGreyCtr.h"

#include "engine/core/Time.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "game/framework/core/CoroutineManager.h"
#include "game/meta/island/IslandMgr.h"
#include "game/meta/island/IslandPropertyBlocks.h"
#include "game/shell/ui/UIManager.h"

namespace game {

namespace {

// One block serves all instances, so no code may count on what it holds from an earlier write.
engine::MaterialPropertyBlock& SharedBlock() {
    static engine::MaterialPropertyBlock block;
    return block;
}

} // namespace

void IslandBaseToBuildGreyCtr::Init(engine::GameObject* obj) {
    // A sweep left running would go on writing to the renderers gathered below.
    StopSweep();
    obj_ = obj;
    meshRendererList.clear();
    if (obj == nullptr) return;
    for (engine::MeshRenderer* r : obj->GetComponentsInChildren<engine::MeshRenderer>(true))
        meshRendererList.emplace_back(r);
}

void IslandBaseToBuildGreyCtr::SetOriginalColorState(bool gray) {
    if (gray) {
        SetPropertyBlockGrey();
    } else {
        SetPropertyBlockColor();
    }
}

// A null distance leaves _normalizedDistance unset by this write; PrepareForUnlock passes 0 to set
// it explicitly.
void IslandBaseToBuildGreyCtr::WriteCentre(const float* distance) {
    WritePropertyBlocks(meshRendererList, SharedBlock(), [distance](engine::MaterialPropertyBlock& block) {
        block.SetFloat("_InstanceValue", CENTER_INSTANCE_VALUE);
        block.SetFloat("_InstanceEnable", 1.0f);
        block.SetFloat("_Center", 1.0f);
        if (distance != nullptr) block.SetFloat("_normalizedDistance", *distance);
    });
}

void IslandBaseToBuildGreyCtr::SetPropertyBlockGrey() {
    WriteCentre(nullptr);
}

void IslandBaseToBuildGreyCtr::SetPropertyBlockColor() {
    WritePropertyBlocks(meshRendererList, SharedBlock(),
                        [](engine::MaterialPropertyBlock& block) { block.SetFloat("_InstanceEnable", 0.0f); });
}

void IslandBaseToBuildGreyCtr::PrepareForUnlock() {
    const float none = 0.0f;
    WriteCentre(&none);
}

void IslandBaseToBuildGreyCtr::DoUnlock() {
    StopSweep();
    routine_ = CoroutineManager::Instance()->StartCor(Sweep());
}

void IslandBaseToBuildGreyCtr::StopSweep() {
    if (routine_ != 0) {
        const engine::RoutineId running = routine_;
        routine_ = 0;
        if (CoroutineManager::HasInstance()) CoroutineManager::Instance()->StopCor(running);
    }
    // A sweep stopped part-way still gives its touch mask back.
    if (maskHeld_) {
        maskHeld_ = false;
        if (UIManager::HasInstance()) UIManager::Instance()->RemoveTouchMask();
    }
}

engine::Routine IslandBaseToBuildGreyCtr::Sweep() {
    const IslandAniSO& ani = IslandMgr::Instance().IslandAniConfig();
    const float total = ani.IslandUnlockColorTime;
    float time = 0.0f;
    if (UIManager::HasInstance()) {
        UIManager::Instance()->AddTouchMask();
        // Set only when a mask was really added, so each removal answers one addition.
        maskHeld_ = true;
    }
    while (time < total) {
        // With the default 0.5 s, a frame at 0.25 s reads the curve at 0.5; a curve value of 0.5
        // there gives a distance of 2.3. A total of zero skips the loop, and with it the division.
        const float d = ani.IslandUnlockColorCurve.Evaluate(time / total) * MAX_DISTANCE;
        WriteCentre(&d);
        co_await engine::NextFrame{};
        time += engine::Time::deltaTime();
    }
    routine_ = 0;
    if (maskHeld_) {
        maskHeld_ = false;
        if (UIManager::HasInstance()) UIManager::Instance()->RemoveTouchMask();
    }
}

} // namespace game
