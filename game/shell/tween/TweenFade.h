// Fades a UI canvas group's alpha to an end value limited to 0..1, clamped to the end. Unlike the
// other tweens, every start-value choice reads (or restores) the value again.
#pragma once

#include "engine/ui/CanvasGroup.h"
#include "game/shell/tween/TweenToEnd.h"

namespace game {

class TweenFade : public TweenToEnd<engine::CanvasGroup, float> {
public:
    TweenFade(engine::CanvasGroup* canvasGroup, float endValue, float interval, engine::Object* owner);

    void SetFromCurValueStart(bool isOn) override {
        isFromCurValueStart_ = isOn;
        ChooseStart(isOn);
    }

private:
    float Read() const override { return target_->alpha(); }
    void Write(const float& v) override { target_->SetAlpha(v); }
};

} // namespace game
