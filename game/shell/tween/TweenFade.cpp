/*
 * Takes the group's alpha at construction as the start, 1 without a group, and limits the end
 * value.
 */
#include "game/shell/tween/TweenFade.h"

namespace game {

TweenFade::TweenFade(engine::CanvasGroup* canvasGroup, float endValue, float interval, engine::Object* owner)
    : TweenToEnd(canvasGroup, canvasGroup != nullptr ? canvasGroup->alpha() : 1.0f, Clamp01(endValue), interval,
                 owner) {}

} // namespace game
