#include "game/shell/tween/TweenBounceY.h"

#include <cmath>

#include "game/shell/tween/TweenLerp.h"

namespace game {

TweenBounceY::TweenBounceY(engine::RectTransform* t, float startValue, float endValue, float interval,
                           engine::Object* owner)
    : TweenCurveY(t, startValue, endValue, interval, owner), amplitude_((endValue - startValue) / 5.0f) {}

float TweenBounceY::ValueAt(float progress) const {
    constexpr float kTwoPi = 6.28318530717959f;
    // A progress at or below 0 (an ease that dips before the start) has no real power; the
    // divisor is then 1, as it is at 0 itself.
    const float divisor = progress > 0.0f ? std::pow(progress, std::pow(progress, 0.3f)) : 1.0f;
    return originValue_ + std::sin(kTwoPi * progress) * amplitude_ / divisor + Clamp01(progress) * distance_;
}

} // namespace game
