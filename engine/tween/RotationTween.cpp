/*
 * Drives a transform's rotation from tween progress in one of three ways: slerp between two
 * quaternions, interpolation of the Euler angles, or adding the turn made since the previous step.
 * Startup reads the start rotation and fixes the end, so it has to run before Apply. Current and
 * Set hide whether the local or the world rotation is meant.
 */
#include "engine/tween/RotationTween.h"

#include <glm/gtx/euler_angles.hpp>

#include "engine/core/Transform.h"

namespace engine {

namespace {
// The engine's Euler order: Z, then X, then Y.
glm::quat EulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
}
} // namespace

RotationTween::RotationTween(Transform* transform, const glm::vec3& eulerDegrees, float duration,
                             RotateMode mode, bool local)
    : Tween(duration), transform_(transform), end_(eulerDegrees), mode_(mode), local_(local) {
    SetTarget(transform);
}

glm::quat RotationTween::Current() const {
    return local_ ? transform_->localRotation() : transform_->rotation();
}

void RotationTween::Set(const glm::quat& q) const {
    if (local_) {
        transform_->SetLocalRotation(q);
    } else {
        transform_->SetRotation(q);
    }
}

void RotationTween::Startup() {
    startRotation_ = Current();
    startEuler_ = local_ ? transform_->localEulerAngles() : transform_->eulerAngles();
    // The added-turn modes are relative by nature, so only the other two shift the end: from y =
    // 30, a relative 90 ends at 120. end_ is changed in place, so this counts on running once.
    if (relative_ && (mode_ == RotateMode::Fast || mode_ == RotateMode::FastBeyond360)) end_ += startEuler_;
    endRotation_ = EulerToQuat(end_);
    appliedProgress_ = 0.0;
}

void RotationTween::Apply(double progress, int32_t /*loop*/) {
    const auto p = static_cast<float>(progress);
    switch (mode_) {
    case RotateMode::Fast:
        // slerp takes the shorter way round, so 0 to 270 degrees turns 90 backwards.
        Set(glm::normalize(glm::slerp(startRotation_, endRotation_, p)));
        break;
    case RotateMode::FastBeyond360: {
        // Interpolating angles keeps whole turns: 0 to -360 is at -180 when p is 0.5, where a
        // slerp would find the start and end to be the same rotation.
        const glm::quat q = EulerToQuat(startEuler_ + (end_ - startEuler_) * p);
        Set(q);
        break;
    }
    case RotateMode::LocalAxisAdd:
    case RotateMode::WorldAxisAdd: {
        // Only the change since the last step is applied, so other tweens' turns are kept.
        const glm::quat before = EulerToQuat(end_ * static_cast<float>(appliedProgress_));
        const glm::quat now = EulerToQuat(end_ * p);
        // Multiplying on the right turns about the transform's own axes, on the left about the
        // axes of the space the rotation is given in.
        const glm::quat q = mode_ == RotateMode::LocalAxisAdd ? Current() * glm::inverse(before) * now
                                                              : now * glm::inverse(before) * Current();
        Set(glm::normalize(q));
        appliedProgress_ = progress;
        break;
    }
    }
}

} // namespace engine
