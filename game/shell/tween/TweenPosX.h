// Tweens the world x of a UI rectangle to an end value, clamped to the end; y stays and z becomes 0.
#pragma once

#include "engine/core/RectTransform.h"
#include "game/shell/tween/TweenToEnd.h"

namespace game {

class TweenPosX : public TweenToEnd<engine::RectTransform, float> {
public:
    TweenPosX(float endValue, engine::RectTransform* rectTrans, float interval, engine::Object* owner);

    using TweenToEnd::SetEndValue;
    engine::RectTransform* rectTrans() const { return target_.Get(); }
    void SetRectTrans(engine::RectTransform* r) { target_ = r; }

private:
    float Read() const override { return target_->position().x; }
    void Write(const float& x) override { target_->SetPosition({x, target_->position().y, 0.0f}); }
};

} // namespace game
