/*
 * Keeps the state shared by the tweens: elapsed time, the choice of easing and the one-time
 * completion.
 */
#include "game/shell/tween/TweenBase.h"

namespace game {

TweenBase::TweenBase(engine::Object* owner, float interval) : self_(owner), interval_(interval) {}

TweenBase& TweenBase::SetEase(const EaseUtil::EaseFunc& ease) {
    ease_ = ease;
    return *this;
}

TweenBase& TweenBase::SetEase(const engine::AnimationCurve& curve) {
    // GetCureentProgress asks the ease first, so a leftover ease would hide the curve.
    ease_ = nullptr;
    animationCurve_ = curve;
    return *this;
}

float TweenBase::GetCureentProgress() const {
    if (ease_) return ease_(curTime_, interval_);
    if (animationCurve_) return animationCurve_->Evaluate(curTime_ / interval_);
    return EaseUtil::Linear(curTime_, interval_);
}

void TweenBase::DoComplete() {
    if (completed_) return;
    // Set before the calls below, so a DoComplete from inside onComplete returns at once.
    completed_ = true;
    Complete();
    if (onComplete) onComplete();
}

} // namespace game
