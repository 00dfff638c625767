#include "game/shell/tween/TweenScaleX.h"

#include "game/shell/tween/TweenLerp.h"

namespace game {

TweenScaleX::TweenScaleX(float endValue, engine::Transform* trans, float interval, engine::Object* owner)
    : TweenBase(owner, interval), trans_(trans), endValue_(endValue),
      originValue_(trans != nullptr ? trans->localScale().x : 1.0f), startValue_(originValue_) {}

void TweenScaleX::WriteX(float x) {
    if (!trans_) return;
    glm::vec3 s = trans_->localScale();
    s.x = x;
    trans_->SetLocalScale(s);
}

void TweenScaleX::DoUpdate(float progress) {
    WriteX(TweenLerp(startValue_, endValue_, Clamp01(progress)));
}

void TweenScaleX::Complete() {
    WriteX(endValue_);
}

void TweenScaleX::SetFromCurValueStart(bool isOn) {
    if (isOn == isFromCurValueStart_) return;
    isFromCurValueStart_ = isOn;
    startValue_ = isOn && trans_ ? trans_->localScale().x : originValue_;
}

} // namespace game
