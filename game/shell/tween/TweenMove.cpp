/*
 * Starts from the current position, or the origin without a transform, and cuts x and y of each
 * in-between value: (3.7, -3.7, 1.5) becomes (3, -3, 1.5).
 */
#include "game/shell/tween/TweenMove.h"

#include <cmath>

namespace game {

TweenMove::TweenMove(const glm::vec3& endValue, engine::Transform* trans, float interval, engine::Object* owner)
    : TweenToEnd(trans, trans != nullptr ? trans->position() : glm::vec3(0.0f), endValue, interval, owner) {}

glm::vec3 TweenMove::Between(float t) const {
    const glm::vec3 p = TweenToEnd::Between(t);
    return {std::trunc(p.x), std::trunc(p.y), p.z};
}

} // namespace game
