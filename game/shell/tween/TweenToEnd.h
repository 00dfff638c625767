// The body of the tweens that carry one value of one target to an end value, clamped to the end:
// the start is the value read at construction or, once asked, the value read again.
#pragma once

#include "engine/core/Object.h"
#include "game/shell/tween/TweenBase.h"
#include "game/shell/tween/TweenLerp.h"

namespace game {

template <class Target, class V> class TweenToEnd : public TweenBase {
public:
    // A target that is gone takes no value.
    void DoUpdate(float progress) override {
        if (target_) Write(Between(Clamp01(progress)));
    }
    void Complete() override {
        if (target_) Write(endValue_);
    }
    // Reads again only when the choice changes.
    void SetFromCurValueStart(bool isOn) override {
        if (isOn == isFromCurValueStart_) return;
        isFromCurValueStart_ = isOn;
        ChooseStart(isOn);
    }

    const V& endValue() const { return endValue_; }

protected:
    // The origin is the target's value now, read by the tween itself since a base cannot read it.
    TweenToEnd(Target* target, const V& originValue, const V& endValue, float interval, engine::Object* owner)
        : TweenBase(owner, interval), target_(target), endValue_(endValue), originValue_(originValue),
          startValue_(originValue) {}

    // Read and Write are called only while the target lives.
    virtual V Read() const = 0;
    virtual void Write(const V& v) = 0;
    // The value on the way at a clamped progress t.
    virtual V Between(float t) const { return TweenLerp(startValue_, endValue_, t); }

    void ChooseStart(bool isOn) { startValue_ = isOn && target_ ? Read() : originValue_; }
    void SetEndValue(const V& v) { endValue_ = v; }

    engine::Ref<Target> target_;
    V endValue_;
    V originValue_;
    V startValue_;
};

} // namespace game
