// On an animated part of a step model: plays its animator states Ani0, Ani1, ... one after
// another and round again, with the step's sound at the indexes that have one. The sequence runs
// on the shared routine host, so the model's owner disposes the helper before hiding the model.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

class IslandAniModelHelper : public engine::Behaviour {
public:
    static constexpr const char* ANI_PREFIX = "Ani";
    // A state no longer than this would be replayed every frame: the sequence ends instead.
    static constexpr float MinStateSeconds = 0.01f;

    engine::Ref<engine::Animator> animator;
    int32_t sceneID = 0;
    int32_t stepID = 0;
    std::vector<int32_t> soundIndexes;
    int32_t aniIndex = 0;
    bool IsPlaying = false;

    // Stops a sequence already running, keeps the ids and starts the sequence from Ani0.
    void PlayAni(int32_t InSceneID, int32_t InStepID, const std::vector<int32_t>& InSoundIndexes);
    void Dispose();
    bool Running() const { return routine_ != 0; }

    static std::string GetAniName(int32_t InIndex);
    bool CheckHasSound(int32_t InAniIndex) const;
    std::string GetABKeyName() const;
    std::string GetSoundName(int32_t InAniID) const;

    void OnDestroy() override { Dispose(); }
    const char* TypeName() const override { return "IslandAniModelHelper"; }
    static void RegisterType();

private:
    engine::Routine DoAni(engine::Ref<IslandAniModelHelper> self, engine::Ref<engine::Animator> InAnimator);
    void StopSound() const;

    engine::RoutineId routine_ = 0;
};

} // namespace game
