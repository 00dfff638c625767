// The body of the tweens that move a UI rectangle's world y from a start to an end along a curve of
// the progress; x stays and z becomes 0. The motion always runs from the start given at construction.
#pragma once

#include "engine/core/RectTransform.h"
#include "game/shell/tween/TweenBase.h"

namespace game {

class TweenCurveY : public TweenBase {
public:
    // Public so the curves can take it as their own constructor; the class itself stays abstract.
    TweenCurveY(engine::RectTransform* t, float startValue, float endValue, float interval, engine::Object* owner)
        : TweenBase(owner, interval), originValue_(startValue), endValue_(endValue),
          distance_(endValue - startValue), t_(t), curValue_(startValue) {}

    void DoUpdate(float progress) override { WriteY(ValueAt(progress)); }
    void Complete() override { WriteY(endValue_); }
    void SetFromCurValueStart(bool isOn) override { isFromCurValueStart_ = isOn; }

    // The y for a progress.
    virtual float ValueAt(float progress) const = 0;
    float curValue() const { return curValue_; }

protected:
    const float originValue_;
    const float endValue_;
    const float distance_;

private:
    void WriteY(float y) {
        curValue_ = y;
        if (t_) t_->SetPosition({t_->position().x, y, 0.0f});
    }

    engine::Ref<engine::RectTransform> t_;
    float curValue_;
};

} // namespace game
