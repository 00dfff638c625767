/*
 * Runs a coroutine that steps through numbered animator states, waiting out each state's length
 * before the next. PlayAni stores the ids and starts it; the names of the sounds to play and to
 * stop are both built from those ids and aniIndex. A non-zero routine_ marks a running sequence,
 * and both Dispose and the coroutine's own end set it back to zero.
 */
#include "game/meta/island/IslandAniModelHelper.h"

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "game/assetbundles/remote/ABDownloadMgr.h"
#include "game/framework/core/CoroutineManager.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/time/WaitCache.h"
#include "game/shell/audio/AudioManager.h"

namespace game {

void IslandAniModelHelper::PlayAni(int32_t InSceneID, int32_t InStepID, const std::vector<int32_t>& InSoundIndexes) {
    // A second start would leave the first sequence running beside the new one.
    Dispose();
    // The ids change only after Dispose, which builds the name of the sound to stop from the old
    // ones.
    sceneID = InSceneID;
    stepID = InStepID;
    soundIndexes = InSoundIndexes;
    if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
    if (!animator) return;
    routine_ = CoroutineManager::Instance()->StartCor(DoAni(engine::Ref<IslandAniModelHelper>(this), animator));
}

void IslandAniModelHelper::Dispose() {
    IsPlaying = false;
    // A sequence that has ended by itself has already cleared routine_, so nothing is stopped for
    // it here.
    if (routine_ == 0) return;
    StopSound();
    const engine::RoutineId running = routine_;
    routine_ = 0;
    if (CoroutineManager::HasInstance()) CoroutineManager::Instance()->StopCor(running);
}

void IslandAniModelHelper::StopSound() const {
    if (CheckHasSound(aniIndex) && AudioManager::HasInstance())
        AudioManager::Instance()->StopRemoteSound(GetABKeyName(), GetSoundName(aniIndex));
}

engine::Routine IslandAniModelHelper::DoAni(engine::Ref<IslandAniModelHelper> self,
                                            engine::Ref<engine::Animator> InAnimator) {
    IsPlaying = true;
    aniIndex = 0;
    // The model may be destroyed while the sequence waits: it ends with its helper or its animator.
    while (self && InAnimator && IsPlaying) {
        InAnimator->gameObject()->SetActive(true);
        const std::string state = GetAniName(aniIndex);
        if (InAnimator->HasState(0, state)) {
            InAnimator->Play(state, 0);
            // The zero-second update makes the animator enter the state now, so the length read
            // below belongs to this state and not to the one before.
            InAnimator->Update(0.0f);
            if (CheckHasSound(aniIndex) && ABDownloadMgr::CheckABExist(GetABKeyName(), true) &&
                AudioManager::HasInstance())
                AudioManager::Instance()->PlayRemoteSound(GetABKeyName(), GetSoundName(aniIndex), false);
            const float length = InAnimator->GetCurrentAnimatorStateInfo(0).length;
            if (length <= MinStateSeconds) {
                LogUtil::LogErrorFormat("animodelhelper ani too short {0} {1}", LogModule::Island,
                                        InAnimator->gameObject()->name(), state);
                break;
            }
            co_await WaitCache::ForSeconds(length);
            // The helper may have gone during the wait, so self is tested before a member is
            // touched again.
            if (!self) co_return;
            ++aniIndex;
        } else if (aniIndex == 0) {
            LogUtil::LogError("animodelhelper play ani error " + InAnimator->gameObject()->name() + " " + state,
                              LogModule::Island);
            break;
        } else {
            // The first missing index marks the end of the list. With Ani0 and Ani1 present, the
            // index runs 0, 1, 2, finds no Ani2 and returns to 0 without a wait.
            aniIndex = 0;
        }
    }
    // Should the loop end before StartCor has returned, this frame lets PlayAni store the id
    // first, so the clearing below is not overwritten.
    co_await engine::NextFrame{};
    if (self) {
        self->IsPlaying = false;
        self->routine_ = 0;
    }
}

std::string IslandAniModelHelper::GetAniName(int32_t InIndex) {
    return engine::Format("{0}{1}", ANI_PREFIX, InIndex);
}

bool IslandAniModelHelper::CheckHasSound(int32_t InAniIndex) const {
    return std::find(soundIndexes.begin(), soundIndexes.end(), InAniIndex) != soundIndexes.end();
}

std::string IslandAniModelHelper::GetABKeyName() const {
    return engine::Format("listisland/islandscene_{0}/music", sceneID);
}

// Scene 3, step 2 and index 1 give "scene3step2Ani1.ogg".
std::string IslandAniModelHelper::GetSoundName(int32_t InAniID) const {
    return engine::Format("scene{0}step{1}{2}.ogg", sceneID, stepID, GetAniName(InAniID));
}

void IslandAniModelHelper::RegisterType() {
    engine::TypeRegistry::Register<IslandAniModelHelper>("IslandAniModelHelper")
        .Reference("animator", &IslandAniModelHelper::animator);
}

} // namespace game
