// Moves a UI rectangle's world y from a start to an end along a square curve, y = origin +
// distance p^2 with the progress not limited; x stays and z becomes 0.
#pragma once

#include "game/shell/tween/TweenCurveY.h"

namespace game {

class TweenXXCurveY : public TweenCurveY {
public:
    using TweenCurveY::TweenCurveY;

    float ValueAt(float progress) const override { return originValue_ + distance_ * progress * progress; }
};

} // namespace game
