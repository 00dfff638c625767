// Tweens the x of a transform's local scale, clamped to the end; y and z stay as they are.
#pragma once

#include "engine/core/Transform.h"
#include "game/shell/tween/TweenToEnd.h"

namespace game {

class TweenScaleX : public TweenToEnd<engine::Transform, float> {
public:
    TweenScaleX(float endValue, engine::Transform* trans, float interval, engine::Object* owner);

    using TweenToEnd::SetEndValue;

private:
    float Read() const override { return target_->localScale().x; }
    void Write(const float& x) override;
};

} // namespace game
