#include "game/shell/tween/TweenRotateZ.h"

#include "game/shell/tween/TweenLerp.h"

namespace game {

TweenRotateZ::TweenRotateZ(float endValue, engine::Transform* trans, float interval, engine::Object* owner)
    : TweenBase(owner, interval), trans_(trans), endValue_(endValue),
      originValue_(trans != nullptr ? trans->eulerAngles().z : 0.0f), startValue_(originValue_) {}

void TweenRotateZ::WriteZ(float z) {
    if (!trans_) return;
    const glm::vec3 e = trans_->eulerAngles();
    trans_->SetEulerAngles({e.x, e.y, z});
}

void TweenRotateZ::DoUpdate(float progress) {
    WriteZ(TweenLerp(startValue_, endValue_, Clamp01(progress)));
}

void TweenRotateZ::Complete() {
    WriteZ(endValue_);
}

void TweenRotateZ::SetFromCurValueStart(bool isOn) {
    if (isOn == isFromCurValueStart_) return;
    isFromCurValueStart_ = isOn;
    startValue_ = isOn && trans_ ? trans_->eulerAngles().z : originValue_;
}

} // namespace game
