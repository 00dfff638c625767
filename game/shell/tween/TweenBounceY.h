// Moves a UI rectangle's world y from a start to an end with a sine bounce that dies away on the
// way; x stays and z becomes 0. The motion always runs from the start given at construction.
#pragma once

#include "engine/core/RectTransform.h"
#include "game/shell/tween/TweenBase.h"

namespace game {

class TweenBounceY : public TweenBase {
public:
    TweenBounceY(engine::RectTransform* t, float startValue, float endValue, float interval, engine::Object* owner);

    void DoUpdate(float progress) override;
    void Complete() override;
    void SetFromCurValueStart(bool isOn) override { isFromCurValueStart_ = isOn; }

    // The y for a progress: origin + sin(2 pi p) amplitude / p^(p^0.3) + clamp01(p) distance.
    float ValueAt(float progress) const;
    float curValue() const { return curValue_; }

private:
    void WriteY(float y);

    engine::Ref<engine::RectTransform> t_;
    float originValue_;
    float startValue_;
    float endValue_;
    float curValue_;
    float amplitude_;
    float distance_;
};

} // namespace game
