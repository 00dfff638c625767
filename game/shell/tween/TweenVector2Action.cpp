/*
 * Each step stores its computed value before handing it to the target, so a later change of start
 * can begin from it.
 */
#include "game/shell/tween/TweenVector2Action.h"

#include "game/shell/tween/TweenLerp.h"

namespace game {

TweenVector2Action::TweenVector2Action(BaseHasVector2Action* t, const glm::vec2& startValue,
                                       const glm::vec2& endValue, float interval, engine::Object* owner)
    : TweenBase(owner, interval), t_(t), originValue_(startValue), startValue_(startValue), endValue_(endValue) {}

void TweenVector2Action::DoUpdate(float progress) {
    curValue_ = TweenLerp(startValue_, endValue_, Clamp01(progress));
    if (t_) t_->SetPos(curValue_);
}

void TweenVector2Action::Complete() {
    if (t_) t_->SetPos(endValue_);
}

void TweenVector2Action::SetFromCurValueStart(bool isOn) {
    if (isOn == isFromCurValueStart_) return;
    isFromCurValueStart_ = isOn;
    // Complete leaves curValue_ alone, so switching on after it starts from the last DoUpdate
    // value, not from endValue_.
    startValue_ = isOn ? curValue_ : originValue_;
}

} // namespace game
