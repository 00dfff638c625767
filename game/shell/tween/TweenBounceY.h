// Moves a UI rectangle's world y from a start to an end with a sine bounce that dies away on the
// way; x stays and z becomes 0. The motion always runs from the start given at construction.
#pragma once

#include "game/shell/tween/TweenCurveY.h"

namespace game {

class TweenBounceY : public TweenCurveY {
public:
    TweenBounceY(engine::RectTransform* t, float startValue, float endValue, float interval, engine::Object* owner);

    // The y for a progress: origin + sin(2 pi p) amplitude / p^(p^0.3) + clamp01(p) distance.
    float ValueAt(float progress) const override;

private:
    const float amplitude_;
};

} // namespace game
