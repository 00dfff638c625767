/*
 * Gives the shared TweenToEnd its start value, read from the rectangle at construction, and its
 * whole-number steps; a null rectangle starts from zero instead of being read.
 */
#include "game/shell/tween/TweenAnchoredPos.h"

#include <cmath>

namespace game {

TweenAnchoredPos::TweenAnchoredPos(const glm::vec2& endValue, engine::RectTransform* rectTrans, float interval,
                                   engine::Object* owner)
    : TweenToEnd(rectTrans, rectTrans != nullptr ? rectTrans->anchoredPosition() : glm::vec2(0.0f), endValue,
                 interval, owner) {}

glm::vec2 TweenAnchoredPos::Between(float t) const {
    const glm::vec2 p = TweenToEnd::Between(t);
    // Truncation goes toward zero on both sides: (3.7, -3.7) becomes (3, -3).
    return {std::trunc(p.x), std::trunc(p.y)};
}

} // namespace game
