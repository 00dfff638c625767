/*
 * Builds the end rotation from degrees and blends towards it component by component from the
 * rotation read at construction, or from no rotation without a transform.
 */
#include "game/shell/tween/TweenRotate.h"

namespace game {

glm::quat TweenRotate::EulerRotation(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

TweenRotate::TweenRotate(const glm::vec3& endEulerAngles, engine::Transform* trans, float interval,
                         engine::Object* owner)
    : TweenToEnd(trans, trans != nullptr ? trans->rotation() : glm::quat(1, 0, 0, 0), EulerRotation(endEulerAngles),
                 interval, owner) {}

glm::quat TweenRotate::Between(float t) const {
    // The shorter way round: q and -q are the same rotation.
    const glm::quat end = glm::dot(startValue_, endValue_) < 0.0f ? -endValue_ : endValue_;
    // The constructor of glm::quat takes w first.
    const glm::quat q(startValue_.w + t * (end.w - startValue_.w), startValue_.x + t * (end.x - startValue_.x),
                      startValue_.y + t * (end.y - startValue_.y), startValue_.z + t * (end.z - startValue_.z));
    // A blend of unit quaternions is shorter than 1, about 0.92 halfway through a 90 degree turn,
    // and only unit ones are rotations.
    return glm::normalize(q);
}

} // namespace game
