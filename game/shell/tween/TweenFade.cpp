#include "game/shell/tween/TweenFade.h"

#include "game/shell/tween/TweenLerp.h"

namespace game {

TweenFade::TweenFade(engine::CanvasGroup* canvasGroup, float endValue, float interval, engine::Object* owner)
    : TweenBase(owner, interval), canvasGroup_(canvasGroup),
      originValue_(canvasGroup != nullptr ? canvasGroup->alpha() : 1.0f), startValue_(originValue_),
      endValue_(Clamp01(endValue)) {}

void TweenFade::DoUpdate(float progress) {
    if (canvasGroup_) canvasGroup_->SetAlpha(TweenLerp(startValue_, endValue_, Clamp01(progress)));
}

void TweenFade::Complete() {
    if (canvasGroup_) canvasGroup_->SetAlpha(endValue_);
}

void TweenFade::SetFromCurValueStart(bool isOn) {
    isFromCurValueStart_ = isOn;
    startValue_ = isOn && canvasGroup_ ? canvasGroup_->alpha() : originValue_;
}

} // namespace game
