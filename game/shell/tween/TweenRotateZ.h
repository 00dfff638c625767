// Tweens the z Euler angle of a transform's world rotation (degrees), clamped to the end; the x and
// y angles stay as they are.
#pragma once

#include "engine/core/Transform.h"
#include "game/shell/tween/TweenBase.h"

namespace game {

class TweenRotateZ : public TweenBase {
public:
    TweenRotateZ(float endValue, engine::Transform* trans, float interval, engine::Object* owner);

    void DoUpdate(float progress) override;
    void Complete() override;
    void SetFromCurValueStart(bool isOn) override;

    float endValue() const { return endValue_; }
    void SetEndValue(float v) { endValue_ = v; }

private:
    void WriteZ(float z);

    engine::Ref<engine::Transform> trans_;
    float endValue_;
    float originValue_;
    float startValue_;
};

} // namespace game
