// Tweens a UI rectangle's anchored position to an end value, clamped to the end. On the way each
// axis lands on a whole number (truncated toward zero); the end is exact.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/RectTransform.h"
#include "game/shell/tween/TweenToEnd.h"

namespace game {

class TweenAnchoredPos : public TweenToEnd<engine::RectTransform, glm::vec2> {
public:
    TweenAnchoredPos(const glm::vec2& endValue, engine::RectTransform* rectTrans, float interval,
                     engine::Object* owner);

    using TweenToEnd::SetEndValue;
    engine::RectTransform* rectTrans() const { return target_.Get(); }
    void SetRectTrans(engine::RectTransform* r) { target_ = r; }

private:
    glm::vec2 Read() const override { return target_->anchoredPosition(); }
    void Write(const glm::vec2& v) override { target_->SetAnchoredPosition(v); }
    glm::vec2 Between(float t) const override;
};

} // namespace game
