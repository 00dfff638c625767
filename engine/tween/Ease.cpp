/*
 * Computes easing curves from closed formulas and converts eases to and from their names and
 * numbers. EaseValue picks the formula in one switch; the in-out forms are mostly built by passing
 * the in curve to InOut. The name table is indexed by the enum value, so EaseName and ParseEase
 * are a lookup and a search in it, and ReadSerialized takes either form from JSON. Nothing here
 * keeps state.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include <nlohmann/json.hpp>

namespace engine {

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;
// InOut halves the curve it is given, so this larger constant makes up for it: the in curve dips
// to about -0.2, which halves to -0.1, as deep as InBack goes.
constexpr double kBackInOut = kBack * 1.525;

double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// In-out from an in curve: the in curve over the first half, mirrored over the second.
template <class In> double InOut(double t, In in) {
    // The in curve must give 0 at 0 and 1 at 1, or the halves do not meet: t = 0.5 takes the
    // second branch and gives 1 - in(1)/2 = 0.5. For x * x, t = 0.25 gives 0.125 and t = 0.75
    // gives 0.875.
    return t < 0.5 ? in(2.0 * t) / 2.0 : 1.0 - in(2.0 - 2.0 * t) / 2.0;
}

double Power(double t, int n) {
    return std::pow(t, n);
}

// The position of a name is the number of its ease, so the order here must be that of the enum.
constexpr const char* kNames[] = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce"};
// Catches a name missing or left over, but not two names in the wrong order.
static_assert(std::size(kNames) == static_cast<size_t>(Ease::Count));
} // namespace

double EaseValue(Ease ease, double t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0 - std::cos(t * kPi / 2.0);
    case Ease::OutSine:
        return std::sin(t * kPi / 2.0);
    case Ease::InOutSine:
        return -(std::cos(kPi * t) - 1.0) / 2.0;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        // The out curves of the power family are the in curve turned round, 1 - in(1 - t): at 0.5
        // this is 0.75 where InQuad has 0.25.
        return 1.0 - (1.0 - t) * (1.0 - t);
    case Ease::InOutQuad:
        return InOut(t, [](double x) { return x * x; });
    case Ease::InCubic:
        return Power(t, 3);
    case Ease::OutCubic:
        return 1.0 - Power(1.0 - t, 3);
    case Ease::InOutCubic:
        return InOut(t, [](double x) { return Power(x, 3); });
    case Ease::InQuart:
        return Power(t, 4);
    case Ease::OutQuart:
        return 1.0 - Power(1.0 - t, 4);
    case Ease::InOutQuart:
        return InOut(t, [](double x) { return Power(x, 4); });
    case Ease::InQuint:
        return Power(t, 5);
    case Ease::OutQuint:
        return 1.0 - Power(1.0 - t, 5);
    case Ease::InOutQuint:
        return InOut(t, [](double x) { return Power(x, 5); });
    // The exponential eases are pinned at their ends, where the formula only comes close.
    case Ease::InExpo:
        // At t = 0 the formula gives 2^-10, about 0.001, and not 0. At t = 1 it is exactly 1, so
        // only one end needs pinning.
        return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * t - 10.0);
    case Ease::OutExpo:
        return t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
    case Ease::InOutExpo:
        // The lambda below is not pinned, so both ends are settled before it is used.
        if (t <= 0.0 || t >= 1.0) return t <= 0.0 ? 0.0 : 1.0;
        return InOut(t, [](double x) { return std::pow(2.0, 10.0 * x - 10.0); });
    case Ease::InCirc:
        // The max keeps a t slightly above 1 from putting a negative number under the root, which
        // would give NaN.
        return 1.0 - std::sqrt(std::max(0.0, 1.0 - t * t));
    case Ease::OutCirc:
        return std::sqrt(std::max(0.0, 1.0 - (t - 1.0) * (t - 1.0)));
    case Ease::InOutCirc:
        return InOut(t, [](double x) { return 1.0 - std::sqrt(std::max(0.0, 1.0 - x * x)); });
    case Ease::InElastic:
        if (t <= 0.0 || t >= 1.0) return t <= 0.0 ? 0.0 : 1.0;
        return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((t * 10.0 - 10.75) * (2.0 * kPi / 3.0));
    case Ease::OutElastic:
        if (t <= 0.0 || t >= 1.0) return t <= 0.0 ? 0.0 : 1.0;
        return std::pow(2.0, -10.0 * t) * std::sin((t * 10.0 - 0.75) * (2.0 * kPi / 3.0)) + 1.0;
    case Ease::InOutElastic:
        if (t <= 0.0 || t >= 1.0) return t <= 0.0 ? 0.0 : 1.0;
        {
            // The enclosing block ends the scope of these constants, since a switch may not jump
            // past an initialised variable into a later case. Both halves share w, which is -1 at
            // t = 0.5, so each of them gives 0.5 there.
            const double c = 2.0 * kPi / 4.5;
            const double w = std::sin((20.0 * t - 11.125) * c);
            return t < 0.5 ? -(std::pow(2.0, 20.0 * t - 10.0) * w) / 2.0
                           : std::pow(2.0, -20.0 * t + 10.0) * w / 2.0 + 1.0;
        }
    case Ease::InBack:
        return (kBack + 1.0) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
        const double u = t - 1.0;
        return 1.0 + (kBack + 1.0) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack:
        return InOut(t, [](double x) { return (kBackInOut + 1.0) * x * x * x - kBackInOut * x * x; });
    case Ease::InBounce:
        return 1.0 - OutBounce(1.0 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return InOut(t, [](double x) { return 1.0 - OutBounce(1.0 - x); });
    // Count is no curve; it and any number outside the enum fall through to the linear result
    // below.
    case Ease::Count:
        break;
    }
    return t;
}

// A negative value becomes a huge size_t, so the one comparison refuses both too small and too
// large numbers, which read as "Linear".
const char* EaseName(Ease ease) {
    const auto i = static_cast<size_t>(ease);
    return i < std::size(kNames) ? kNames[i] : "Linear";
}

// The match is exact, including case; an unknown name gives an empty optional and not a default.
std::optional<Ease> ParseEase(const std::string& name) {
    for (size_t i = 0; i < std::size(kNames); ++i)
        if (name == kNames[i]) return static_cast<Ease>(i);
    return std::nullopt;
}

// Writes out only on success, so a caller's default survives a bad field.
bool ReadSerialized(const nlohmann::json& json, Ease& out) {
    if (json.is_string()) {
        const auto ease = ParseEase(json.get<std::string>());
        if (ease) out = *ease;
        return ease.has_value();
    }
    // A number with a fraction part, such as 1.5, is stored as floating point by the JSON library
    // and is refused here.
    if (!json.is_number_integer()) return false;
    // Read as 64 bits and checked before the cast, so 4294967297 is refused and does not wrap to
    // 1.
    const auto n = json.get<int64_t>();
    if (n < 0 || n >= static_cast<int64_t>(Ease::Count)) return false;
    out = static_cast<Ease>(n);
    return true;
}

} // namespace engine
