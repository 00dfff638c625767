/*
 * Applies a building step's state to its model through the animator, scale tweens, the shared
 * finish effect and the looping helpers. The utility methods hold no state: they find what they
 * need under the step object by fixed paths and take tuning values from IslandMgr. Null step
 * objects are ignored, and a missing animator means nothing is played and a length of 0.
 */
#include "game/meta/island/IslandStepAniUtil.h"

#include "engine/anim/Animator.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/meta/island/IslandAniModelHelper.h"
#include "game/meta/island/IslandSoundHelper.h"
#include "game/meta/island/IslandConst.h"
#include "game/meta/island/IslandCtrl.h"
#include "game/meta/island/IslandMgr.h"
#include "game/meta/island/IslandSceneSO.h"

namespace game {

namespace {

engine::Animator* StepAnimator(engine::GameObject* stepObj) {
    if (stepObj == nullptr) return nullptr;
    engine::Transform* ani = stepObj->transform()->Find(IslandConst::StepAniPath);
    return ani != nullptr ? ani->gameObject()->GetComponent<engine::Animator>() : nullptr;
}

} // namespace

void StepFxCtr::Init(engine::GameObject* selfObj) {
    selfObj_ = selfObj;
    selfTrans_ = selfObj != nullptr ? selfObj->transform() : nullptr;
    SetUnActivte();
}

void StepFxCtr::ShowFinishFx(engine::Transform* at) {
    engine::GameObject* fx = selfObj_.Get();
    if (fx == nullptr || at == nullptr) return;
    // Activating an object that is already active would not restart it, so it is switched off
    // first. It is moved while hidden, so a running effect is not seen jumping to the new place.
    fx->SetActive(false);
    fx->transform()->SetPosition(at->position());
    fx->SetActive(true);
}

void StepFxCtr::SetUnActivte() {
    if (engine::GameObject* fx = selfObj_.Get()) fx->SetActive(false);
}

void IslandStepAniUtil::ShowFinishFx(engine::GameObject* stepObj) {
    if (stepObj == nullptr) return;
    // A model without this point gives null, which StepFxCtr::ShowFinishFx ignores.
    IslandCtrl::Instance().StepFx().ShowFinishFx(stepObj->transform()->Find(IslandConst::StepFinishFXPosPath));
}

void IslandStepAniUtil::PlayStepHitAni(engine::Transform* stepObj, bool InIsSmall) {
    if (stepObj == nullptr) return;
    const IslandAniSO& ani = IslandMgr::Instance().IslandAniConfig();
    const float large = InIsSmall ? ani.LittleHitLargeSize : ani.BigHitLargeSize;
    const float small = InIsSmall ? ani.LittleHitSmallSize : ani.BigHitSmallSize;
    // Appended tweens run one after another, so the pulse lasts the sum of the three times. The
    // sizes are absolute and the last is 1, so a model that rests at another scale would not
    // return to it.
    engine::SequencePtr pulse = engine::Tweens::CreateSequence();
    pulse->Append(engine::Tweens::Scale(stepObj, large, ani.HitLargeTime));
    pulse->Append(engine::Tweens::Scale(stepObj, small, ani.HitSmallTime));
    pulse->Append(engine::Tweens::Scale(stepObj, 1.0f, ani.HitRestoreTime));
    pulse->SetTarget(stepObj);
}

void IslandStepAniUtil::PlayStepAnimation(engine::GameObject* stepObj, BuildStepState state) {
    if (stepObj == nullptr) return;
    // Only this state touches the active flag; the others do not switch the object back on, which
    // is left to the caller.
    if (state == BuildStepState::Locked) {
        stepObj->SetActive(false);
        return;
    }
    if (engine::Animator* animator = StepAnimator(stepObj)) {
        animator->Play(GetAnimationName(state), 0);
        // A zero-length update makes the animator take up the new state now, so that
        // GetCurrentStepAniTime can be asked right after this call.
        animator->Update(0.0f);
    }
}

std::string IslandStepAniUtil::GetAnimationName(BuildStepState state) {
    switch (state) {
    case BuildStepState::Appear: return IslandConst::StepAppearState;
    case BuildStepState::Complete: return IslandConst::StepCompleteName;
    case BuildStepState::CompleteIdle: return IslandConst::StepCompleteIdleName;
    // BuildIdel ends up here, and so would Locked, which PlayStepAnimation handles before asking
    // for a name.
    default: return IslandConst::StepBuildIdle;
    }
}

void IslandStepAniUtil::Start3DAniAndSound(engine::GameObject* stepObj, int32_t InSceneID,
                                           const IslandStepConfig& InConfig) {
    if (stepObj == nullptr) return;
    // Both kinds of helper get the same scene and step ids, but only the model helpers get the
    // sound indices. The sound helpers keep looping until they are disposed.
    for (IslandAniModelHelper* helper : stepObj->GetComponentsInChildren<IslandAniModelHelper>(true))
        helper->PlayAni(InSceneID, InConfig.stepId, InConfig.needSoundAniIndex);
    for (IslandSoundHelper* sound : stepObj->GetComponentsInChildren<IslandSoundHelper>(true))
        sound->PlaySound(InSceneID, InConfig.stepId);
}

float IslandStepAniUtil::GetCurrentStepAniTime(engine::GameObject* stepObj, BuildStepState state) {
    const engine::Animator* animator = StepAnimator(stepObj);
    if (animator == nullptr) return 0.0f;
    // If another state is showing, its clip length would mislead a caller that waits for this one,
    // so the answer is 0.
    if (!animator->GetCurrentAnimatorStateInfo(0).IsName(GetAnimationName(state))) return 0.0f;
    const std::vector<engine::AnimatorClipInfo> clips = animator->GetCurrentAnimatorClipInfo(0);
    return clips.empty() || clips.front().clip == nullptr ? 0.0f : clips.front().clip->length();
}

} // namespace game
