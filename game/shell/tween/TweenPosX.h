// Tweens the world x of a UI rectangle to an end value, clamped to the end; y stays and z becomes 0.
#pragma once

#include "engine/core/RectTransform.h"
#include "game/shell/tween/TweenBase.h"

namespace game {

class TweenPosX : public TweenBase {
public:
    TweenPosX(float endValue, engine::RectTransform* rectTrans, float interval, engine::Object* owner);

    void DoUpdate(float progress) override;
    void Complete() override;
    void SetFromCurValueStart(bool isOn) override;

    float endValue() const { return endValue_; }
    void SetEndValue(float v) { endValue_ = v; }
    engine::RectTransform* rectTrans() const { return rectTrans_.Get(); }
    void SetRectTrans(engine::RectTransform* r) { rectTrans_ = r; }

private:
    void WriteX(float x);

    engine::Ref<engine::RectTransform> rectTrans_;
    float endValue_;
    float originValue_;
    float startValue_;
};

} // namespace game
