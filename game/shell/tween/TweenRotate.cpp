#include "game/shell/tween/TweenRotate.h"

#include "game/shell/tween/TweenLerp.h"

namespace game {

glm::quat TweenRotate::EulerRotation(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

TweenRotate::TweenRotate(const glm::vec3& endEulerAngles, engine::Transform* trans, float interval,
                         engine::Object* owner)
    : TweenBase(owner, interval), trans_(trans), endValue_(EulerRotation(endEulerAngles)),
      originValue_(trans != nullptr ? trans->rotation() : glm::quat(1, 0, 0, 0)), startValue_(originValue_) {}

void TweenRotate::DoUpdate(float progress) {
    if (!trans_) return;
    const float t = Clamp01(progress);
    // The shorter way round: q and -q are the same rotation.
    const glm::quat end = glm::dot(startValue_, endValue_) < 0.0f ? -endValue_ : endValue_;
    const glm::quat q(startValue_.w + t * (end.w - startValue_.w), startValue_.x + t * (end.x - startValue_.x),
                      startValue_.y + t * (end.y - startValue_.y), startValue_.z + t * (end.z - startValue_.z));
    trans_->SetRotation(glm::normalize(q));
}

void TweenRotate::Complete() {
    if (trans_) trans_->SetRotation(endValue_);
}

void TweenRotate::SetFromCurValueStart(bool isOn) {
    if (isOn == isFromCurValueStart_) return;
    isFromCurValueStart_ = isOn;
    startValue_ = isOn && trans_ ? trans_->rotation() : originValue_;
}

} // namespace game
