#include "game/shell/tween/TweenMove.h"

#include <cmath>

#include "game/shell/tween/TweenLerp.h"

namespace game {

TweenMove::TweenMove(const glm::vec3& endValue, engine::Transform* trans, float interval, engine::Object* owner)
    : TweenBase(owner, interval), trans_(trans), endValue_(endValue),
      originValue_(trans != nullptr ? trans->position() : glm::vec3(0.0f)), startValue_(originValue_) {}

void TweenMove::DoUpdate(float progress) {
    if (!trans_) return;
    const glm::vec3 p = TweenLerp(startValue_, endValue_, Clamp01(progress));
    trans_->SetPosition({std::trunc(p.x), std::trunc(p.y), p.z});
}

void TweenMove::Complete() {
    if (trans_) trans_->SetPosition(endValue_);
}

void TweenMove::SetFromCurValueStart(bool isOn) {
    if (isOn == isFromCurValueStart_) return;
    isFromCurValueStart_ = isOn;
    startValue_ = isOn && trans_ ? trans_->position() : originValue_;
}

} // namespace game
