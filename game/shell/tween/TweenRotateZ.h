// Tweens the z Euler angle of a transform's world rotation (degrees), clamped to the end; the x and
// y angles stay as they are.
#pragma once

#include "engine/core/Transform.h"
#include "game/shell/tween/TweenToEnd.h"

namespace game {

class TweenRotateZ : public TweenToEnd<engine::Transform, float> {
public:
    TweenRotateZ(float endValue, engine::Transform* trans, float interval, engine::Object* owner);

    using TweenToEnd::SetEndValue;

private:
    float Read() const override { return target_->eulerAngles().z; }
    void Write(const float& z) override;
};

} // namespace game
