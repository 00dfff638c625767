// Moves a transform along a 3D Bezier curve from a start point through control points to a target
// point. The progress is not limited, as in every Bezier tween.
#pragma once

#include <glm/glm.hpp>

#include "game/shell/tween/TweenBezier.h"

namespace game {

class TweenBezier3D : public TweenBezier<glm::vec3> {
public:
    using TweenBezier::TweenBezier;
};

} // namespace game
