/*
 * Squares the progress to get y and writes it through WriteY, which stores the value even when the
 * target is gone.
 */
#include "game/shell/tween/TweenXXCurveY.h"

namespace game {

TweenXXCurveY::TweenXXCurveY(engine::RectTransform* t, float startValue, float endValue, float interval,
                             engine::Object* owner)
    : TweenBase(owner, interval), t_(t), originValue_(startValue), startValue_(startValue), endValue_(endValue),
      curValue_(startValue), distance_(endValue - startValue) {}

void TweenXXCurveY::WriteY(float y) {
    curValue_ = y;
    if (t_) t_->SetPosition({t_->position().x, y, 0.0f});
}

void TweenXXCurveY::DoUpdate(float progress) {
    // From 2 to 12 at progress 0.5 this gives 2 + 10 * 0.25 = 4.5.
    WriteY(originValue_ + distance_ * progress * progress);
}

void TweenXXCurveY::Complete() {
    WriteY(endValue_);
}

} // namespace game
