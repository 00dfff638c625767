/*
 * Takes the rectangle's world x at construction as the start, 0 without a rectangle.
 */
#include "game/shell/tween/TweenPosX.h"

namespace game {

TweenPosX::TweenPosX(float endValue, engine::RectTransform* rectTrans, float interval, engine::Object* owner)
    : TweenToEnd(rectTrans, rectTrans != nullptr ? rectTrans->position().x : 0.0f, endValue, interval, owner) {}

} // namespace game
