#include "game/shell/tween/TweenAnchoredPos.h"

#include <cmath>

#include "game/shell/tween/TweenLerp.h"

namespace game {

TweenAnchoredPos::TweenAnchoredPos(const glm::vec2& endValue, engine::RectTransform* rectTrans, float interval,
                                   engine::Object* owner)
    : TweenBase(owner, interval), rectTrans_(rectTrans), endValue_(endValue),
      originValue_(rectTrans != nullptr ? rectTrans->anchoredPosition() : glm::vec2(0.0f)),
      startValue_(originValue_) {}

void TweenAnchoredPos::DoUpdate(float progress) {
    if (!rectTrans_) return;
    const glm::vec2 p = TweenLerp(startValue_, endValue_, Clamp01(progress));
    rectTrans_->SetAnchoredPosition({std::trunc(p.x), std::trunc(p.y)});
}

void TweenAnchoredPos::Complete() {
    if (rectTrans_) rectTrans_->SetAnchoredPosition(endValue_);
}

void TweenAnchoredPos::SetFromCurValueStart(bool isOn) {
    if (isOn == isFromCurValueStart_) return;
    isFromCurValueStart_ = isOn;
    startValue_ = isOn && rectTrans_ ? rectTrans_->anchoredPosition() : originValue_;
}

} // namespace game
