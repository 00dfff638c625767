#include "game/shell/tween/TweenPosX.h"

#include "game/shell/tween/TweenLerp.h"

namespace game {

TweenPosX::TweenPosX(float endValue, engine::RectTransform* rectTrans, float interval, engine::Object* owner)
    : TweenBase(owner, interval), rectTrans_(rectTrans), endValue_(endValue),
      originValue_(rectTrans != nullptr ? rectTrans->position().x : 0.0f), startValue_(originValue_) {}

void TweenPosX::WriteX(float x) {
    if (!rectTrans_) return;
    rectTrans_->SetPosition({x, rectTrans_->position().y, 0.0f});
}

void TweenPosX::DoUpdate(float progress) {
    WriteX(TweenLerp(startValue_, endValue_, Clamp01(progress)));
}

void TweenPosX::Complete() {
    WriteX(endValue_);
}

void TweenPosX::SetFromCurValueStart(bool isOn) {
    if (isOn == isFromCurValueStart_) return;
    isFromCurValueStart_ = isOn;
    startValue_ = isOn && rectTrans_ ? rectTrans_->position().x : originValue_;
}

} // namespace game
