// Tweens a UI rectangle's anchored position to an end value, clamped to the end. On the way each
// axis lands on a whole number (truncated toward zero); the end is exact.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/RectTransform.h"
#include "game/shell/tween/TweenBase.h"

namespace game {

class TweenAnchoredPos : public TweenBase {
public:
    TweenAnchoredPos(const glm::vec2& endValue, engine::RectTransform* rectTrans, float interval,
                     engine::Object* owner);

    void DoUpdate(float progress) override;
    void Complete() override;
    void SetFromCurValueStart(bool isOn) override;

    const glm::vec2& endValue() const { return endValue_; }
    void SetEndValue(const glm::vec2& v) { endValue_ = v; }
    engine::RectTransform* rectTrans() const { return rectTrans_.Get(); }
    void SetRectTrans(engine::RectTransform* r) { rectTrans_ = r; }

private:
    engine::Ref<engine::RectTransform> rectTrans_;
    glm::vec2 endValue_;
    glm::vec2 originValue_;
    glm::vec2 startValue_;
};

} // namespace game
