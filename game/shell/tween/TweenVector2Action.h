// Tweens a 2D vector from a given start to an end, clamped to the end, handing every value to a
// component's SetPos.
#pragma once

#include <glm/glm.hpp>

#include "game/shell/tween/BaseHasVector2Action.h"
#include "game/shell/tween/TweenBase.h"

namespace game {

class TweenVector2Action : public TweenBase {
public:
    TweenVector2Action(BaseHasVector2Action* t, const glm::vec2& startValue, const glm::vec2& endValue,
                       float interval, engine::Object* owner);

    void DoUpdate(float progress) override;
    void Complete() override;
    // Its current value is the last one it handed over, (0, 0) before its first step.
    void SetFromCurValueStart(bool isOn) override;

    const glm::vec2& curValue() const { return curValue_; }

private:
    engine::Ref<BaseHasVector2Action> t_;
    glm::vec2 originValue_;
    glm::vec2 startValue_;
    glm::vec2 endValue_;
    glm::vec2 curValue_{0.0f};
};

} // namespace game
