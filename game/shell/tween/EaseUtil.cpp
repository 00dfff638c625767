/*
 * Maps elapsed time to progress for tweens: each equation takes a time and an interval and gives 0
 * at the start and 1 at the end. GetEaseFunction picks an equation by type, and GetEase wraps it
 * as a callback. In shapes start slowly, Out shapes end slowly, and InOut shapes join two
 * half-size curves at 0.5. Elastic and Back shapes leave the range 0 to 1 on the way. The interval
 * must not be zero, and time is not clamped here.
 */
#include "game/shell/tween/EaseUtil.h"

#include <cmath>

namespace game {

namespace {

constexpr float kPi = 3.14159265358979f;
// Default overshoot of the Back shapes; with it EaseOutBack peaks at about 1.1 before settling at
// 1.
constexpr float kBackS = 1.70158f;
// Enlarges the overshoot for EaseInOutBack, whose halves are scaled by 0.5; the dip thus stays
// near 0.1 instead of falling to about 0.05.
constexpr float kInOutBackScale = 1.525f;

float Pow2(float x) {
    return std::pow(2.0f, x);
}

// The elastic shapes for an amplitude a, a period p and a phase s.
float InElastic(float time, float interval, float a, float p, float s) {
    // The formula leaves a small remainder here, up to a/1024, so the exact start value is
    // returned instead.
    if (time == 0.0f) return 0.0f;
    const float u = time / interval;
    if (u == 1.0f) return 1.0f;
    const float w = u - 1.0f;
    // Both p and s are in the same unit as time, which is why w is multiplied by the interval
    // before the phase is subtracted.
    return -(a * Pow2(10.0f * w) * std::sin((w * interval - s) * (2.0f * kPi) / p));
}

float OutElastic(float time, float interval, float a, float p, float s) {
    if (time == 0.0f) return 0.0f;
    const float u = time / interval;
    // At the end the wave has only faded to at most a/1024, so 1 is returned to land exactly.
    if (u == 1.0f) return 1.0f;
    return a * Pow2(-10.0f * u) * std::sin((u * interval - s) * (2.0f * kPi) / p) + 1.0f;
}

float InOutElastic(float time, float interval, float a, float p, float s) {
    if (time == 0.0f) return 0.0f;
    const float v = time / (interval * 0.5f);
    if (v == 2.0f) return 1.0f;
    // w runs from -1 to 1 and is 0 at the midpoint, where the phase makes a * wave equal -1, so
    // both branches give 0.5.
    const float w = v - 1.0f;
    const float wave = std::sin((w * interval - s) * (2.0f * kPi) / p);
    if (v < 1.0f) return -0.5f * (a * Pow2(10.0f * w) * wave);
    return a * Pow2(-10.0f * w) * wave * 0.5f + 1.0f;
}

// An amplitude below 1 is raised to 1 with a quarter-period phase; a larger one moves the phase.
void AmplitudePhase(float& a, float p, float& s) {
    if (a < 1.0f) {
        a = 1.0f;
        s = p / 4.0f;
    } else {
        // Chosen so that a * sin(2 * pi * s / p) is 1, which lets the curve meet its end value.
        // For a = 2 this gives s = p / 12, and for a = 1 it gives p / 4 as in the other branch.
        s = p / (2.0f * kPi) * std::asin(1.0f / a);
    }
}

} // namespace

EaseUtil::EaseFn EaseUtil::GetEaseFunction(EaseType easeType) {
    switch (easeType) {
    case EaseType::InQuad: return &EaseInQuad;
    case EaseType::OutQuad: return &EaseOutQuad;
    case EaseType::InOutQuad: return &EaseInOutQuad;
    case EaseType::InCubic: return &EaseInCubic;
    case EaseType::OutCubic: return &EaseOutCubic;
    case EaseType::InOutCubic: return &EaseInOutCubic;
    case EaseType::InQuart: return &EaseInQuart;
    case EaseType::OutQuart: return &EaseOutQuart;
    case EaseType::InOutQuart: return &EaseInOutQuart;
    case EaseType::InQuint: return &EaseInQuint;
    case EaseType::OutQuint: return &EaseOutQuint;
    case EaseType::InOutQuint: return &EaseInOutQuint;
    case EaseType::InSine: return &EaseInSine;
    case EaseType::OutSine: return &EaseOutSine;
    case EaseType::InOutSine: return &EaseInOutSine;
    case EaseType::InExpo: return &EaseInExpo;
    case EaseType::OutExpo: return &EaseOutExpo;
    case EaseType::InOutExpo: return &EaseInOutExpo;
    case EaseType::InCircle: return &EaseInCircle;
    case EaseType::OutCircle: return &EaseOutCircle;
    case EaseType::InOutCircle: return &EaseInOutCircle;
    // Elastic and Back names are overloaded; the cast names the two-parameter form, which uses the
    // default shape values.
    case EaseType::InElastic: return static_cast<EaseFn>(&EaseInElastic);
    case EaseType::OutElastic: return static_cast<EaseFn>(&EaseOutElastic);
    case EaseType::InOutElastic: return static_cast<EaseFn>(&EaseInOutElastic);
    case EaseType::InBack: return static_cast<EaseFn>(&EaseInBack);
    case EaseType::OutBack: return static_cast<EaseFn>(&EaseOutBack);
    case EaseType::InOutBack: return static_cast<EaseFn>(&EaseInOutBack);
    case EaseType::InBounce: return &EaseInBounce;
    case EaseType::OutBounce: return &EaseOutBounce;
    case EaseType::InOutBounce: return &EaseInOutBounce;
    case EaseType::Linear: break;
    }
    // Linear and a value outside the listed ones both end here, so the result is never null.
    return &Linear;
}

EaseUtil::EaseFunc EaseUtil::GetEase(EaseType easeType) {
    const EaseFn fn = GetEaseFunction(easeType);
    // Equal callbacks for equal equations, as a bound function would be.
    return EaseFunc::WithIdentity(nullptr, reinterpret_cast<const void*>(fn),
                                  [fn](float time, float interval) { return fn(time, interval); });
}

float EaseUtil::Linear(float time, float interval) {
    return time / interval;
}

// With p1 = 2 and p2 = 1 this is the EaseOutQuad curve: halfway gives 1 - 0.25 = 0.75. The
// absolute value keeps the inner base from being negative, where a fractional power has no real
// result.
float EaseUtil::Deceleration(float time, float interval, float p1, float p2) {
    const float u = time / interval;
    return std::pow(1.0f - std::pow(std::abs(u - 1.0f), p1), p2);
}

// Same curve as EaseOutQuad, written out.
float EaseUtil::QuadSpeedDown(float time, float interval) {
    const float u = time / interval;
    return 2.0f * u - u * u;
}

float EaseUtil::QuadSpeedUp(float time, float interval) {
    const float u = time / interval;
    return u * u;
}

float EaseUtil::EaseInQuad(float time, float interval) {
    const float u = time / interval;
    return u * u;
}

float EaseUtil::EaseOutQuad(float time, float interval) {
    const float u = time / interval;
    return -u * (u - 2.0f);
}

float EaseUtil::EaseInOutQuad(float time, float interval) {
    // v counts half intervals, from 0 to 2. A quarter of the way v is 0.5 and the result 0.125; at
    // three quarters v - 1 is 0.5 and the result 0.875.
    float v = time / (interval * 0.5f);
    if (v < 1.0f) return 0.5f * v * v;
    v -= 1.0f;
    return -0.5f * (v * (v - 2.0f) - 1.0f);
}

float EaseUtil::EaseInCubic(float time, float interval) {
    const float u = time / interval;
    return u * u * u;
}

float EaseUtil::EaseOutCubic(float time, float interval) {
    // w runs from -1 to 0, so the cube is negative and climbs to 0: halfway gives -0.125 + 1 =
    // 0.875.
    const float w = time / interval - 1.0f;
    return w * w * w + 1.0f;
}

float EaseUtil::EaseInOutCubic(float time, float interval) {
    const float v = time / (interval * 0.5f);
    if (v < 1.0f) return 0.5f * v * v * v;
    // Shifts the second half to -1 to 0, ending at rest; at three quarters w is -0.5 and the
    // result 0.9375.
    const float w = v - 2.0f;
    return 0.5f * (w * w * w + 2.0f);
}

float EaseUtil::EaseInQuart(float time, float interval) {
    const float u = time / interval;
    return u * u * u * u;
}

float EaseUtil::EaseOutQuart(float time, float interval) {
    const float w = time / interval - 1.0f;
    // An even power loses the sign of w, so it is subtracted from 1 here, where the cubic and
    // quintic forms add it.
    return -(w * w * w * w - 1.0f);
}

float EaseUtil::EaseInOutQuart(float time, float interval) {
    const float v = time / (interval * 0.5f);
    if (v < 1.0f) return 0.5f * v * v * v * v;
    const float w = v - 2.0f;
    return -0.5f * (w * w * w * w - 2.0f);
}

float EaseUtil::EaseInQuint(float time, float interval) {
    const float u = time / interval;
    return u * u * u * u * u;
}

float EaseUtil::EaseOutQuint(float time, float interval) {
    const float w = time / interval - 1.0f;
    return w * w * w * w * w + 1.0f;
}

float EaseUtil::EaseInOutQuint(float time, float interval) {
    const float v = time / (interval * 0.5f);
    if (v < 1.0f) return 0.5f * v * v * v * v * v;
    const float w = v - 2.0f;
    return 0.5f * (w * w * w * w * w + 2.0f);
}

float EaseUtil::EaseInSine(float time, float interval) {
    // A quarter of a cosine wave; halfway gives about 0.293.
    return 1.0f - std::cos(time / interval * (kPi / 2.0f));
}

float EaseUtil::EaseOutSine(float time, float interval) {
    return std::sin(time / interval * (kPi / 2.0f));
}

float EaseUtil::EaseInOutSine(float time, float interval) {
    return -0.5f * (std::cos(kPi * time / interval) - 1.0f);
}

float EaseUtil::EaseInExpo(float time, float interval) {
    // The power never reaches 0: at the start it would still give 2^-10, about 0.001.
    if (time == 0.0f) return 0.0f;
    return Pow2(10.0f * (time / interval - 1.0f));
}

float EaseUtil::EaseOutExpo(float time, float interval) {
    // Without this the curve would stop at about 0.999.
    if (time == interval) return 1.0f;
    return 1.0f - Pow2(-10.0f * time / interval);
}

float EaseUtil::EaseInOutExpo(float time, float interval) {
    if (time == 0.0f) return 0.0f;
    // Both ends need an exact value, since each half only approaches its limit.
    if (time == interval) return 1.0f;
    const float v = time / (interval * 0.5f);
    if (v < 1.0f) return 0.5f * Pow2(10.0f * (v - 1.0f));
    return 0.5f * (2.0f - Pow2(-10.0f * (v - 1.0f)));
}

float EaseUtil::EaseInCircle(float time, float interval) {
    const float u = time / interval;
    // Time must stay within the interval, or the root gets a negative argument. At u = 0.6 the
    // root is 0.8 and the result 0.2.
    return -(std::sqrt(1.0f - u * u) - 1.0f);
}

float EaseUtil::EaseOutCircle(float time, float interval) {
    const float w = time / interval - 1.0f;
    return std::sqrt(1.0f - w * w);
}

float EaseUtil::EaseInOutCircle(float time, float interval) {
    const float v = time / (interval * 0.5f);
    if (v < 1.0f) return -0.5f * (std::sqrt(1.0f - v * v) - 1.0f);
    const float w = v - 2.0f;
    return 0.5f * (std::sqrt(1.0f - w * w) + 1.0f);
}

float EaseUtil::EaseInElastic(float time, float interval) {
    // One swing period lasts 0.3 of the interval, and a quarter of it is the phase that fits
    // amplitude 1.
    const float p = interval * 0.3f;
    return InElastic(time, interval, 1.0f, p, p / 4.0f);
}

// p is a length of time, not a share of the interval. AmplitudePhase changes only this call's copy
// of a.
float EaseUtil::EaseInElastic(float time, float interval, float a, float p) {
    float s = 0.0f;
    AmplitudePhase(a, p, s);
    return InElastic(time, interval, a, p, s);
}

float EaseUtil::EaseOutElastic(float time, float interval) {
    const float p = interval * 0.3f;
    return OutElastic(time, interval, 1.0f, p, p / 4.0f);
}

float EaseUtil::EaseOutElastic(float time, float interval, float a, float p) {
    float s = 0.0f;
    AmplitudePhase(a, p, s);
    return OutElastic(time, interval, a, p, s);
}

float EaseUtil::EaseInOutElastic(float time, float interval) {
    const float p = interval * 0.45f;
    return InOutElastic(time, interval, 1.0f, p, p / 4.0f);
}

float EaseUtil::EaseInOutElastic(float time, float interval, float a, float p) {
    float s = 0.0f;
    AmplitudePhase(a, p, s);
    return InOutElastic(time, interval, a, p, s);
}

float EaseUtil::EaseInBack(float time, float interval) {
    return EaseInBack(time, interval, kBackS);
}

float EaseUtil::EaseInBack(float time, float interval, float s) {
    const float u = time / interval;
    // Negative while u is below s / (s + 1), about 0.63 for the default, so the value first moves
    // backwards; at u = 0.25 it is about -0.064.
    return u * u * ((s + 1.0f) * u - s);
}

float EaseUtil::EaseOutBack(float time, float interval) {
    return EaseOutBack(time, interval, kBackS);
}

float EaseUtil::EaseOutBack(float time, float interval, float s) {
    const float w = time / interval - 1.0f;
    return w * w * ((s + 1.0f) * w + s) + 1.0f;
}

float EaseUtil::EaseInOutBack(float time, float interval) {
    return EaseInOutBack(time, interval, kBackS);
}

float EaseUtil::EaseInOutBack(float time, float interval, float s) {
    const float sp = s * kInOutBackScale;
    const float v = time / (interval * 0.5f);
    if (v < 1.0f) return 0.5f * (v * v * ((sp + 1.0f) * v - sp));
    const float w = v - 2.0f;
    return 0.5f * (w * w * ((sp + 1.0f) * w + sp) + 2.0f);
}

float EaseUtil::EaseInBounce(float time, float interval) {
    // The Out curve turned round in both time and value, so the small bounces come first.
    return 1.0f - EaseOutBounce(interval - time, interval);
}

float EaseUtil::EaseOutBounce(float time, float interval) {
    float u = time / interval;
    // 7.5625 is 2.75 squared, so this first arc reaches 1 exactly at u = 1 / 2.75.
    if (u < 1.0f / 2.75f) return 7.5625f * u * u;
    if (u < 2.0f / 2.75f) {
        // Each later arc is centred on the offset subtracted from u and touches 1 at both edges.
        // The low points 0.75, 0.9375 and 0.984375 make each dip a quarter of the one before.
        u -= 1.5f / 2.75f;
        return 7.5625f * u * u + 0.75f;
    }
    if (u < 2.5f / 2.75f) {
        u -= 2.25f / 2.75f;
        return 7.5625f * u * u + 0.9375f;
    }
    u -= 2.625f / 2.75f;
    return 7.5625f * u * u + 0.984375f;
}

float EaseUtil::EaseInOutBounce(float time, float interval) {
    // Each half runs a whole bounce at double speed and half height. At a quarter of the interval
    // EaseOutBounce is asked for its midpoint, 0.765625, and the result is about 0.117.
    if (time < interval / 2.0f) return 0.5f * (1.0f - EaseOutBounce(interval - 2.0f * time, interval));
    return 0.5f * EaseOutBounce(2.0f * time - interval, interval) + 0.5f;
}

} // namespace game
