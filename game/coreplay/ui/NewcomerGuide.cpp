/*
 * Shows the tap hints of levels 1 and 2 and keeps them in step with the container events of
 * CoreplayEventHub. Restart hides the parts, takes the handlers of the previous guide off the hub
 * and starts the guide of the given level; other level numbers leave it idle. The two registered
 * flags record which handlers are on the hub, so EndGuideAction removes just those. On level 1 the
 * handlers swap the two tips and steer the hand, on level 2 they have GameView refresh its marks.
 * The handlers are bound to this object, so EndGuideAction has to run before it is destroyed.
 */
#include "game/coreplay/ui/NewcomerGuide.h"

#include "engine/tween/Tweens.h"
#include "game/coreplay/level/CoreplayEventHub.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/coreplay/view/GameView.h"

namespace game {
namespace {

// Registering and unregistering for level 2 both loop over this list, so the two cannot drift
// apart.
constexpr CoreplayEvent kTapEvents[] = {CoreplayEvent::ContainerSelect, CoreplayEvent::ContainerCancelSelect,
                                        CoreplayEvent::ContainerPour};

void SetActive(const engine::Ref<engine::GameObject>& InObject, bool InActive) {
    if (InObject) InObject->SetActive(InActive);
}

} // namespace

void NewcomerGuide::Restart(int32_t InLevelIndex) {
    // MoveHand only places the hand; it becomes visible again through CheckShowHand.
    if (parts_.handRectTransform) parts_.handRectTransform->gameObject()->SetActive(false);
    for (const auto& tip : {parts_.levelTipObj1, parts_.levelTipObj2, parts_.levelTwoTipObj})
        SetActive(tip, false);
    // Ending first keeps a replay of level 1 or 2 from registering the same handlers a second
    // time.
    EndGuideAction();
    StartGuideAction(InLevelIndex);
}

void NewcomerGuide::StartGuideAction(int32_t InLevelIndex) {
    CoreplayEventHub& hub = CoreplayEventHub::Instance();
    if (InLevelIndex == 1) {
        // Called directly to set the opening state, which is the same as after a cancelled
        // selection: first tip on, second off.
        FirstLevelCncelSelectContainer();
        MoveHand();
        hub.Register(CoreplayEvent::ContainerSelect,
                     engine::Action<>::Bind<&NewcomerGuide::FirstLevelSelectContainer>(this), 0);
        hub.Register(CoreplayEvent::ContainerCancelSelect,
                     engine::Action<>::Bind<&NewcomerGuide::FirstLevelCncelSelectContainer>(this), 0);
        hub.Register(CoreplayEvent::ContainerPour,
                     engine::Action<>::Bind<&NewcomerGuide::FirstLevelContainerPour>(this), 0);
        levelOneRegistered = true;
    } else if (InLevelIndex == 2) {
        SetActive(parts_.levelTwoTipObj, true);
        for (const CoreplayEvent e : kTapEvents)
            hub.Register(e, engine::Action<>::Bind<&NewcomerGuide::SecondLevelClickContainer>(this), 0);
        levelTwoRegistered = true;
    }
}

void NewcomerGuide::EndGuideAction() {
    // Makes a repeated call harmless: with both flags down there is nothing to remove.
    if (!levelOneRegistered && !levelTwoRegistered) return;
    CoreplayEventHub& hub = CoreplayEventHub::Instance();
    if (levelOneRegistered) {
        // Object and method have to be the same pair that StartGuideAction registered.
        hub.UnRegister(CoreplayEvent::ContainerSelect,
                       engine::Action<>::Bind<&NewcomerGuide::FirstLevelSelectContainer>(this));
        hub.UnRegister(CoreplayEvent::ContainerCancelSelect,
                       engine::Action<>::Bind<&NewcomerGuide::FirstLevelCncelSelectContainer>(this));
        hub.UnRegister(CoreplayEvent::ContainerPour,
                       engine::Action<>::Bind<&NewcomerGuide::FirstLevelContainerPour>(this));
        levelOneRegistered = false;
    }
    if (levelTwoRegistered) {
        for (const CoreplayEvent e : kTapEvents)
            hub.UnRegister(e, engine::Action<>::Bind<&NewcomerGuide::SecondLevelClickContainer>(this));
        levelTwoRegistered = false;
    }
}

void NewcomerGuide::FirstLevelSelectContainer() {
    SetActive(parts_.levelTipObj1, false);
    SetActive(parts_.levelTipObj2, true);
    MoveHand();
}

void NewcomerGuide::FirstLevelCncelSelectContainer() {
    SetActive(parts_.levelTipObj1, true);
    SetActive(parts_.levelTipObj2, false);
}

void NewcomerGuide::FirstLevelContainerPour() {
    // Nothing is lifted after a pour: the tip about the second tap goes with it.
    FirstLevelCncelSelectContainer();
    // A pour that wins the level hides the hand; any other pour fades it in again.
    CheckShowHand(!CoreplayMgr::Instance().CheckWin());
}

void NewcomerGuide::SecondLevelClickContainer() {
    if (parts_.gameView) parts_.gameView->RefreshLevelTwoSelectState();
}

void NewcomerGuide::MoveHand() {
    if (!parts_.handRectTransform || !parts_.gameView) return;
    // With nuts lifted the hand shows where they can go, never a bolt that would refuse them.
    const glm::vec3 target = parts_.gameView->GetFirstPourTargetPosition().value_or(
        parts_.gameView->GetFirstUnselectedContainerPosition());
    // Only x and y follow the target; the hand keeps its own z.
    const glm::vec3 now = parts_.handRectTransform->position();
    parts_.handRectTransform->SetPosition(glm::vec3(target.x, target.y, now.z));
}

void NewcomerGuide::CheckShowHand(bool InShow) {
    if (!parts_.handRectTransform) return;
    engine::GameObject* hand = parts_.handRectTransform->gameObject();
    if (!InShow) {
        hand->SetActive(false);
        return;
    }
    if (parts_.handGanvasGroup) {
        // A fade still running would go on writing alpha over the reset below.
        engine::Tweens::Kill(parts_.handGanvasGroup.Get());
        parts_.handGanvasGroup->SetAlpha(0.0f);
    }
    // Activated only once alpha is zero, so the hand does not flash up before the fade.
    hand->SetActive(true);
    if (parts_.handGanvasGroup) engine::Tweens::Fade(parts_.handGanvasGroup.Get(), 1.0f, HAND_FADE_TIME_F);
}

} // namespace game
