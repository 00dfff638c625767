// The ease equations of the game's own tweens: each maps (time, interval) to a progress, 0 at the
// start and 1 at the end, in 32-bit float arithmetic and without clamping. Their order and their
// float results are the game's own; the engine's tween layer has its own eases (engine/tween/Ease.h).
#pragma once

#include <cstdint>

#include "engine/core/Action.h"

namespace game {

class EaseUtil {
public:
    using EaseFunc = engine::Func<float, float, float>;

    enum class EaseType : int32_t {
        Linear = 0,
        InQuad,
        OutQuad,
        InOutQuad,
        InCubic,
        OutCubic,
        InOutCubic,
        InQuart,
        OutQuart,
        InOutQuart,
        InQuint,
        OutQuint,
        InOutQuint,
        InSine,
        OutSine,
        InOutSine,
        InExpo,
        OutExpo,
        InOutExpo,
        InCircle,
        OutCircle,
        InOutCircle,
        InElastic,
        OutElastic,
        InOutElastic,
        InBack,
        OutBack,
        InOutBack,
        InBounce,
        OutBounce,
        InOutBounce,
    };

    // The equation of the same name; Linear for Linear and for any value outside the table.
    static EaseFunc GetEase(EaseType easeType);
    // The plain function behind GetEase, for callers that want no callback.
    using EaseFn = float (*)(float, float);
    static EaseFn GetEaseFunction(EaseType easeType);

    static float Linear(float time, float interval);
    static float Deceleration(float time, float interval, float p1, float p2);
    static float QuadSpeedDown(float time, float interval);
    static float QuadSpeedUp(float time, float interval);

    static float EaseInQuad(float time, float interval);
    static float EaseOutQuad(float time, float interval);
    static float EaseInOutQuad(float time, float interval);
    static float EaseInCubic(float time, float interval);
    static float EaseOutCubic(float time, float interval);
    static float EaseInOutCubic(float time, float interval);
    static float EaseInQuart(float time, float interval);
    static float EaseOutQuart(float time, float interval);
    static float EaseInOutQuart(float time, float interval);
    static float EaseInQuint(float time, float interval);
    static float EaseOutQuint(float time, float interval);
    static float EaseInOutQuint(float time, float interval);
    static float EaseInSine(float time, float interval);
    static float EaseOutSine(float time, float interval);
    static float EaseInOutSine(float time, float interval);
    static float EaseInExpo(float time, float interval);
    static float EaseOutExpo(float time, float interval);
    static float EaseInOutExpo(float time, float interval);
    static float EaseInCircle(float time, float interval);
    static float EaseOutCircle(float time, float interval);
    static float EaseInOutCircle(float time, float interval);
    static float EaseInElastic(float time, float interval);
    static float EaseInElastic(float time, float interval, float a, float p);
    static float EaseOutElastic(float time, float interval);
    static float EaseOutElastic(float time, float interval, float a, float p);
    static float EaseInOutElastic(float time, float interval);
    static float EaseInOutElastic(float time, float interval, float a, float p);
    static float EaseInBack(float time, float interval);
    static float EaseInBack(float time, float interval, float s);
    static float EaseOutBack(float time, float interval);
    static float EaseOutBack(float time, float interval, float s);
    static float EaseInOutBack(float time, float interval);
    static float EaseInOutBack(float time, float interval, float s);
    static float EaseInBounce(float time, float interval);
    static float EaseOutBounce(float time, float interval);
    static float EaseInOutBounce(float time, float interval);
};

} // namespace game
