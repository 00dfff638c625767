#include "game/shell/tween/TweenBounceY.h"

#include <cmath>

#include "game/shell/tween/TweenLerp.h"

namespace game {

TweenBounceY::TweenBounceY(engine::RectTransform* t, float startValue, float endValue, float interval,
                           engine::Object* owner)
    : TweenBase(owner, interval), t_(t), originValue_(startValue), startValue_(startValue), endValue_(endValue),
      curValue_(startValue), amplitude_((endValue - startValue) / 5.0f), distance_(endValue - startValue) {}

float TweenBounceY::ValueAt(float progress) const {
    constexpr float kTwoPi = 6.28318530717959f;
    // A progress at or below 0 (an ease that dips before the start) has no real power; the
    // divisor is then 1, as it is at 0 itself.
    const float divisor = progress > 0.0f ? std::pow(progress, std::pow(progress, 0.3f)) : 1.0f;
    return originValue_ + std::sin(kTwoPi * progress) * amplitude_ / divisor + Clamp01(progress) * distance_;
}

void TweenBounceY::WriteY(float y) {
    curValue_ = y;
    if (t_) t_->SetPosition({t_->position().x, y, 0.0f});
}

void TweenBounceY::DoUpdate(float progress) {
    WriteY(ValueAt(progress));
}

void TweenBounceY::Complete() {
    WriteY(endValue_);
}

} // namespace game
