// Tweens a UI image's fill amount to an end value, clamped to the end.
#pragma once

#include "engine/ui/Image.h"
#include "game/shell/tween/TweenToEnd.h"

namespace game {

class TweenFillAmount : public TweenToEnd<engine::Image, float> {
public:
    TweenFillAmount(float endValue, engine::Image* image, float interval, engine::Object* owner);

private:
    float Read() const override { return target_->fillAmount(); }
    void Write(const float& v) override { target_->SetFillAmount(v); }
};

} // namespace game
