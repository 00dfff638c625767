// Tweens the x of a transform's local scale, clamped to the end; y and z stay as they are.
#pragma once

#include "engine/core/Transform.h"
#include "game/shell/tween/TweenBase.h"

namespace game {

class TweenScaleX : public TweenBase {
public:
    TweenScaleX(float endValue, engine::Transform* trans, float interval, engine::Object* owner);

    void DoUpdate(float progress) override;
    void Complete() override;
    void SetFromCurValueStart(bool isOn) override;

    float endValue() const { return endValue_; }
    void SetEndValue(float v) { endValue_ = v; }

private:
    void WriteX(float x);

    engine::Ref<engine::Transform> trans_;
    float endValue_;
    float originValue_;
    float startValue_;
};

} // namespace game
