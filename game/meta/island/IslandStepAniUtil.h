// What every island part does with a building step's model: its show states on the step's
// animator, its hit pulse, the common finish effect at its place, and its looping animations.
// Beside them the common step-finish effect itself (StepFxCtr), which the island view owns.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

struct IslandStepConfig;

// How a step shows: hidden, appearing, waiting to be built, bouncing when done, done.
enum class BuildStepState : int32_t { Locked = 0, Appear = 1, BuildIdel = 2, Complete = 3, CompleteIdle = 4 };

class StepFxCtr {
public:
    // Keeps the effect object and hides it.
    void Init(engine::GameObject* selfObj);
    // Restarts the effect at the world position of the transform.
    void ShowFinishFx(engine::Transform* at);
    void SetUnActivte();
    // Before the home page leaves for a level.
    void BeforeEnterPlay() { SetUnActivte(); }
    engine::GameObject* SelfObj() const { return selfObj_.Get(); }

private:
    engine::Ref<engine::GameObject> selfObj_;
    engine::Ref<engine::Transform> selfTrans_;
};

class IslandStepAniUtil {
public:
    static void ShowFinishFx(engine::GameObject* stepObj);
    // Three scale tweens: up, down, back to 1, sized by a small or a big hit.
    static void PlayStepHitAni(engine::Transform* stepObj, bool InIsSmall);
    // Locked hides the object; any other state plays on the step's "Ani" animator at once.
    static void PlayStepAnimation(engine::GameObject* stepObj, BuildStepState state);
    static std::string GetAnimationName(BuildStepState state);
    static void Start3DAniAndSound(engine::GameObject* stepObj, int32_t InSceneID, const IslandStepConfig& InConfig);
    // The length of the state's clip while the step's animator shows it; 0 otherwise.
    static float GetCurrentStepAniTime(engine::GameObject* stepObj, BuildStepState state);
};

} // namespace game
