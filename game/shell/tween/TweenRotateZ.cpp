/*
 * Takes the z angle at construction as the start, 0 without a transform, and writes z beside
 * freshly read x and y angles.
 */
#include "game/shell/tween/TweenRotateZ.h"

namespace game {

TweenRotateZ::TweenRotateZ(float endValue, engine::Transform* trans, float interval, engine::Object* owner)
    : TweenToEnd(trans, trans != nullptr ? trans->eulerAngles().z : 0.0f, endValue, interval, owner) {}

void TweenRotateZ::Write(const float& z) {
    const glm::vec3 e = target_->eulerAngles();
    target_->SetEulerAngles({e.x, e.y, z});
}

} // namespace game
