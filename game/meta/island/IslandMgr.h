// The island meta game's entry point: owns the progress record and the animation tunables, brings
// the islands up to date at start-up (a finished scene recorded, the next one unlocked when its
// bundles are present, a step being built, downloads started), and answers the views' questions.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "game/framework/core/Singleton.h"
#include "game/meta/island/IslandAniSO.h"
#include "game/meta/island/IslandSaveModel.h"
#include "game/meta/island/IslandState.h"

namespace game {

class IslandMgr : public Singleton<IslandMgr> {
public:
    // The start-up sequence; run to its end during the data step of the launch.
    engine::Routine Initialize();

    // Unlocks the next scene of the chain when the current one is finished and the next one is
    // configured with its bundles on the device; the end action runs once on every path.
    void TryUnLockNextScene(const engine::Action<>& endAction);

    bool CheckUnlockedScene(int32_t sceneId) const;
    // 0 before the record exists.
    int32_t GetCurSceneCurStepConsumeCount() const;
    // True when no step has been started from the current record, or its scene is complete.
    bool CheckCurSceneComplete() const;
    // Whether the player holds any building coins.
    bool CheckCanToBuild() const;
    IslandSceneUnlockState GetIslandSceneUnlockState(int32_t sceneId) const;
    float GetCurStepProgress() const;
    IslandStepState GetStepState(int32_t stepId) const;

    bool HasSaveModel() const { return static_cast<bool>(saveModel_); }
    game::IslandSaveModel& IslandSaveModel() { return *saveModel_; }
    const game::IslandSaveModel& IslandSaveModel() const { return *saveModel_; }
    const IslandAniSO& IslandAniConfig() const { return aniConfig_; }

    // Reads the animation tunables from the packed bundle; the built-in defaults, with an error
    // line, when the asset is missing or does not read.
    void LoadAniConfig();

private:
    friend class Singleton<IslandMgr>;
    IslandMgr() = default;

    engine::Routine TryUnlockSceneOrStep();
    engine::Routine TryUnLockedNextScene();
    engine::Routine TryUnlockNextStep();

    std::unique_ptr<game::IslandSaveModel> saveModel_;
    IslandAniSO aniConfig_;
};

} // namespace game
