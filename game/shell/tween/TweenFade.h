// Fades a UI canvas group's alpha to an end value limited to 0..1, clamped to the end. Unlike the
// other tweens, every start-value choice reads (or restores) the value again.
#pragma once

#include "engine/ui/CanvasGroup.h"
#include "game/shell/tween/TweenBase.h"

namespace game {

class TweenFade : public TweenBase {
public:
    TweenFade(engine::CanvasGroup* canvasGroup, float endValue, float interval, engine::Object* owner);

    void DoUpdate(float progress) override;
    void Complete() override;
    void SetFromCurValueStart(bool isOn) override;

    float endValue() const { return endValue_; }

private:
    engine::Ref<engine::CanvasGroup> canvasGroup_;
    float originValue_;
    float startValue_;
    float endValue_;
};

} // namespace game
