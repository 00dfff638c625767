// Tweens a transform's local scale to an end value, clamped to the end.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "game/shell/tween/TweenToEnd.h"

namespace game {

class TweenScale : public TweenToEnd<engine::Transform, glm::vec3> {
public:
    TweenScale(const glm::vec3& endValue, engine::Transform* trans, float interval, engine::Object* owner);

    using TweenToEnd::SetEndValue;

private:
    glm::vec3 Read() const override { return target_->localScale(); }
    void Write(const glm::vec3& v) override { target_->SetLocalScale(v); }
};

} // namespace game
