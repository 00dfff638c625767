// Tweens a transform's world position to an end value, clamped to the end. On the way x and y
// land on whole numbers (truncated toward zero); the end is exact.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "game/shell/tween/TweenBase.h"

namespace game {

class TweenMove : public TweenBase {
public:
    TweenMove(const glm::vec3& endValue, engine::Transform* trans, float interval, engine::Object* owner);

    void DoUpdate(float progress) override;
    void Complete() override;
    void SetFromCurValueStart(bool isOn) override;

    const glm::vec3& endValue() const { return endValue_; }
    void SetEndValue(const glm::vec3& v) { endValue_ = v; }

private:
    engine::Ref<engine::Transform> trans_;
    glm::vec3 endValue_;
    glm::vec3 originValue_;
    glm::vec3 startValue_;
};

} // namespace game
