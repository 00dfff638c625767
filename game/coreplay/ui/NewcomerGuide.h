// The newcomer guide of the level screen's first two levels: on level 1 two tips and a hand that
// points where to tap, on level 2 a tip and the bolts' can-or-cannot marks. It follows the taps
// through the level's events while it runs. The level screen owns it and hands it its parts.
#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class GameView;

class NewcomerGuide {
public:
    static constexpr float HAND_FADE_TIME_F = 0.5f;

    // The screen's parts the guide shows and hides; any may be missing.
    struct Parts {
        engine::Ref<GameView> gameView;
        engine::Ref<engine::GameObject> levelTipObj1;
        engine::Ref<engine::GameObject> levelTipObj2;
        engine::Ref<engine::GameObject> levelTwoTipObj;
        engine::Ref<engine::RectTransform> handRectTransform;
        engine::Ref<engine::CanvasGroup> handGanvasGroup;
    };

    bool levelOneRegistered = false;
    bool levelTwoRegistered = false;

    void Bind(const Parts& InParts) { parts_ = InParts; }
    // Hides the hand and every tip, ends the running guide and starts the one of `InLevelIndex`.
    void Restart(int32_t InLevelIndex);
    void StartGuideAction(int32_t InLevelIndex);
    void EndGuideAction();
    // The hand over where the next tap should go: a bolt that takes the lifted nuts, else the
    // first bolt with nuts that is not selected.
    void MoveHand();
    // Shown fades the hand in from nothing; hidden at once.
    void CheckShowHand(bool InShow);

    // The screen ends the guide when it hides or is destroyed.
    NewcomerGuide() = default;
    NewcomerGuide(const NewcomerGuide&) = delete;
    NewcomerGuide& operator=(const NewcomerGuide&) = delete;

private:
    void FirstLevelSelectContainer();
    void FirstLevelCncelSelectContainer();
    void FirstLevelContainerPour();
    void SecondLevelClickContainer();

    Parts parts_;
};

} // namespace game
