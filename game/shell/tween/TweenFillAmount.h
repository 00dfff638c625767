// Tweens a UI image's fill amount to an end value, clamped to the end.
#pragma once

#include "engine/ui/Image.h"
#include "game/shell/tween/TweenBase.h"

namespace game {

class TweenFillAmount : public TweenBase {
public:
    TweenFillAmount(float endValue, engine::Image* image, float interval, engine::Object* owner);

    void DoUpdate(float progress) override;
    void Complete() override;
    void SetFromCurValueStart(bool isOn) override;

private:
    float originValue_;
    float startValue_;
    float endValue_;
    engine::Ref<engine::Image> image_;
};

} // namespace game
