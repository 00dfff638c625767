// Moves a transform along a 2D Bezier curve from a start point through control points to a target
// point; the world z becomes 0. The progress is not limited, as in every Bezier tween.
#pragma once

#include <glm/glm.hpp>

#include "game/shell/tween/TweenBezier.h"

namespace game {

class TweenBezier2D : public TweenBezier<glm::vec2> {
public:
    using TweenBezier::TweenBezier;
};

} // namespace game
