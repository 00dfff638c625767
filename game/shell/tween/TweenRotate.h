// Tweens a transform's world rotation to end Euler angles (degrees), by normalised linear
// interpolation of the two rotations, clamped to the end.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "game/shell/tween/TweenBase.h"

namespace game {

class TweenRotate : public TweenBase {
public:
    TweenRotate(const glm::vec3& endEulerAngles, engine::Transform* trans, float interval, engine::Object* owner);

    void DoUpdate(float progress) override;
    void Complete() override;
    void SetFromCurValueStart(bool isOn) override;

    const glm::quat& endValue() const { return endValue_; }
    void SetEndValue(const glm::quat& v) { endValue_ = v; }

    // Degrees turned into a rotation in the engine's order: z first, then x, then y.
    static glm::quat EulerRotation(const glm::vec3& degrees);

private:
    engine::Ref<engine::Transform> trans_;
    glm::quat endValue_;
    glm::quat originValue_;
    glm::quat startValue_;
};

} // namespace game
