#include "game/shell/tween/TweenScale.h"

#include "game/shell/tween/TweenLerp.h"

namespace game {

TweenScale::TweenScale(const glm::vec3& endValue, engine::Transform* trans, float interval, engine::Object* owner)
    : TweenBase(owner, interval), trans_(trans), endValue_(endValue),
      originValue_(trans != nullptr ? trans->localScale() : glm::vec3(1.0f)), startValue_(originValue_) {}

void TweenScale::DoUpdate(float progress) {
    if (!trans_) return;
    trans_->SetLocalScale(TweenLerp(startValue_, endValue_, Clamp01(progress)));
}

void TweenScale::Complete() {
    if (trans_) trans_->SetLocalScale(endValue_);
}

void TweenScale::SetFromCurValueStart(bool isOn) {
    if (isOn == isFromCurValueStart_) return;
    isFromCurValueStart_ = isOn;
    startValue_ = isOn && trans_ ? trans_->localScale() : originValue_;
}

} // namespace game
