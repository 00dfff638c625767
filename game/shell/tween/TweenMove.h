// Tweens a transform's world position to an end value, clamped to the end. On the way x and y
// land on whole numbers (truncated toward zero); the end is exact.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "game/shell/tween/TweenToEnd.h"

namespace game {

class TweenMove : public TweenToEnd<engine::Transform, glm::vec3> {
public:
    TweenMove(const glm::vec3& endValue, engine::Transform* trans, float interval, engine::Object* owner);

    using TweenToEnd::SetEndValue;

private:
    glm::vec3 Read() const override { return target_->position(); }
    void Write(const glm::vec3& v) override { target_->SetPosition(v); }
    glm::vec3 Between(float t) const override;
};

} // namespace game
