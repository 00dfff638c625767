/*
 * Takes the local scale at construction as the start, 1 on each axis without a transform.
 */
#include "game/shell/tween/TweenScale.h"

namespace game {

TweenScale::TweenScale(const glm::vec3& endValue, engine::Transform* trans, float interval, engine::Object* owner)
    : TweenToEnd(trans, trans != nullptr ? trans->localScale() : glm::vec3(1.0f), endValue, interval, owner) {}

} // namespace game
