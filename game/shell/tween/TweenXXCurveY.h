// Moves a UI rectangle's world y from a start to an end along a square curve, y = origin +
// distance p^2 with the progress not limited; x stays and z becomes 0.
#pragma once

#include "engine/core/RectTransform.h"
#include "game/shell/tween/TweenBase.h"

namespace game {

class TweenXXCurveY : public TweenBase {
public:
    TweenXXCurveY(engine::RectTransform* t, float startValue, float endValue, float interval, engine::Object* owner);

    void DoUpdate(float progress) override;
    void Complete() override;
    void SetFromCurValueStart(bool isOn) override { isFromCurValueStart_ = isOn; }

    float curValue() const { return curValue_; }

private:
    void WriteY(float y);

    engine::Ref<engine::RectTransform> t_;
    float originValue_;
    float startValue_;
    float endValue_;
    float curValue_;
    float distance_;
};

} // namespace game
