/*
 * Takes the image's fill amount at construction as the start, 0 without an image.
 */
#include "game/shell/tween/TweenFillAmount.h"

namespace game {

TweenFillAmount::TweenFillAmount(float endValue, engine::Image* image, float interval, engine::Object* owner)
    : TweenToEnd(image, image != nullptr ? image->fillAmount() : 0.0f, endValue, interval, owner) {}

} // namespace game
