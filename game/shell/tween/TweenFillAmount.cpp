#include "game/shell/tween/TweenFillAmount.h"

#include "game/shell/tween/TweenLerp.h"

namespace game {

TweenFillAmount::TweenFillAmount(float endValue, engine::Image* image, float interval, engine::Object* owner)
    : TweenBase(owner, interval), originValue_(image != nullptr ? image->fillAmount() : 0.0f),
      startValue_(originValue_), endValue_(endValue), image_(image) {}

void TweenFillAmount::DoUpdate(float progress) {
    if (image_) image_->SetFillAmount(TweenLerp(startValue_, endValue_, Clamp01(progress)));
}

void TweenFillAmount::Complete() {
    if (image_) image_->SetFillAmount(endValue_);
}

void TweenFillAmount::SetFromCurValueStart(bool isOn) {
    if (isOn == isFromCurValueStart_) return;
    isFromCurValueStart_ = isOn;
    startValue_ = isOn && image_ ? image_->fillAmount() : originValue_;
}

} // namespace game
