// The interpolation every value tween shares: lerp(a, b, p) = a + p * (b - a) in floats, and the
// 0..1 limit the clamped members apply to their progress.
#pragma once

#include <algorithm>

namespace game {

inline float Clamp01(float p) {
    return std::clamp(p, 0.0f, 1.0f);
}

template <class V> V TweenLerp(const V& a, const V& b, float p) {
    return a + p * (b - a);
}

} // namespace game
