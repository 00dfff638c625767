// The standard easing equations: each maps the time fraction 0..1 of a tween to its progress,
// 0 at the start and 1 at the end (Elastic and Back overshoot on the way).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

enum class Ease : int32_t {
    Linear = 0,
    InSine,
    OutSine,
    InOutSine,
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
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Count
};

// Progress at time fraction t (not clamped: callers pass 0..1).
double EaseValue(Ease ease, double t);
const char* EaseName(Ease ease);
std::optional<Ease> ParseEase(const std::string& name);

// A prefab field holding an ease: its name ("OutBack") or its number.
bool ReadSerialized(const nlohmann::json& json, Ease& out);

} // namespace engine
