// A tween of a transform's rotation toward Euler angles: the shortest turn, a turn through the
// Euler angles as given (so beyond 360 degrees), or an added turn about the local or world axes
// that combines with other tweens running on the same transform.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Tween.h"

namespace engine {

class Transform;

enum class RotateMode : int32_t {
    Fast = 0,          // the shortest turn to the end rotation
    FastBeyond360 = 1, // the Euler angles themselves are interpolated: -360 about y is one full turn
    LocalAxisAdd = 2,  // the angles are added about the transform's own axes
    WorldAxisAdd = 3   // the angles are added about the world axes
};

class RotationTween final : public Tween {
public:
    // local chooses the local rotation; otherwise the world rotation.
    RotationTween(Transform* transform, const glm::vec3& eulerDegrees, float duration, RotateMode mode,
                  bool local);

    RotateMode mode() const { return mode_; }

protected:
    void Startup() override;
    void Apply(double progress, int32_t loop) override;

private:
    glm::quat Current() const;
    void Set(const glm::quat& q) const;

    Transform* transform_;
    glm::vec3 end_;
    RotateMode mode_;
    bool local_;
    glm::vec3 startEuler_{0.0f};
    glm::quat startRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat endRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    double appliedProgress_ = 0.0;
};

} // namespace engine
