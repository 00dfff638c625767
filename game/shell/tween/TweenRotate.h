// Tweens a transform's world rotation to end Euler angles (degrees), by normalised linear
// interpolation of the two rotations, clamped to the end.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "game/shell/tween/TweenToEnd.h"

namespace game {

class TweenRotate : public TweenToEnd<engine::Transform, glm::quat> {
public:
    TweenRotate(const glm::vec3& endEulerAngles, engine::Transform* trans, float interval, engine::Object* owner);

    using TweenToEnd::SetEndValue;

    // Degrees turned into a rotation in the engine's order: z first, then x, then y.
    static glm::quat EulerRotation(const glm::vec3& degrees);

private:
    glm::quat Read() const override { return target_->rotation(); }
    void Write(const glm::quat& v) override { target_->SetRotation(v); }
    glm::quat Between(float t) const override;
};

} // namespace game
