// The base of the game's own tweens: one property of one target changed over a fixed time, eased by
// an ease function or a keyframed curve, ending on an exact final value. TweenManager drives them.
#pragma once

#include <optional>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Action.h"
#include "engine/core/Object.h"
#include "game/shell/tween/EaseUtil.h"

namespace game {

class TweenBase {
public:
    // The owner decides the tween's life: once it is destroyed (or when none was given), the tween
    // is dropped without a final value.
    TweenBase(engine::Object* owner, float interval);
    virtual ~TweenBase() = default;
    TweenBase(const TweenBase&) = delete;
    TweenBase& operator=(const TweenBase&) = delete;

    // Writes the target for a progress value.
    virtual void DoUpdate(float progress) = 0;
    // Writes the exact final value.
    virtual void Complete() = 0;
    // On: start from the target's value read now; off: from the value read at construction.
    virtual void SetFromCurValueStart(bool isOn) = 0;

    // Sets the ease and leaves the curve as it is (the ease wins while both are set).
    TweenBase& SetEase(const EaseUtil::EaseFunc& ease);
    // Clears the ease and eases by the curve over the normalised time.
    TweenBase& SetEase(const engine::AnimationCurve& curve);
    void AccumulationTime(float time) { curTime_ += time; }
    // Not clamped: an overshooting ease carries through.
    float GetCureentProgress() const;
    bool CheckComplete() const { return interval_ <= curTime_; }
    // The final value, then onComplete; a tween completes once, so a second call does nothing.
    void DoComplete();
    bool CheckDestroyed() const { return !self_; }
    bool IsCompleted() const { return completed_; }

    engine::Object* self() const { return self_.Get(); }
    float interval() const { return interval_; }
    float curTime() const { return curTime_; }
    const EaseUtil::EaseFunc& ease() const { return ease_; }
    const std::optional<engine::AnimationCurve>& animationCurve() const { return animationCurve_; }
    bool isFromCurValueStart() const { return isFromCurValueStart_; }

    engine::Action<> onComplete;

protected:
    engine::Ref<engine::Object> self_;
    float interval_;
    float curTime_ = 0.0f;
    EaseUtil::EaseFunc ease_;
    std::optional<engine::AnimationCurve> animationCurve_;
    bool isFromCurValueStart_ = false;

private:
    bool completed_ = false;
};

} // namespace game
