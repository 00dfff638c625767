// Keyframed curves: keys with in and out tangents evaluated as cubic Hermite segments, with wrap
// modes before the first and after the last key. Authored in JSON; used by tweens, clips and effects.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// How a curve or a clip continues outside its keyed range. Once and ClampForever both hold the end
// value on a curve; a clip played with Once stops at its end, with ClampForever it keeps its last pose.
enum class WrapMode : int32_t { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

const char* WrapModeName(WrapMode mode);
std::optional<WrapMode> ParseWrapMode(const std::string& name);

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes (value per second) arriving at and leaving the key; an infinite slope makes a step.
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    Keyframe() = default;
    Keyframe(float t, float v, float in = 0.0f, float out = 0.0f)
        : time(t), value(v), inTangent(in), outTangent(out) {}
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1), and a flat-ended S from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    int32_t length() const { return static_cast<int32_t>(keys_.size()); }
    // Inserts the key in time order; returns its index, or -1 when a key already sits at that time.
    int32_t AddKey(const Keyframe& key);
    int32_t AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    void RemoveKey(int32_t index);
    void SetKeys(std::vector<Keyframe> keys);

    WrapMode preWrapMode() const { return preWrapMode_; }
    WrapMode postWrapMode() const { return postWrapMode_; }
    void SetPreWrapMode(WrapMode mode) { preWrapMode_ = mode; }
    void SetPostWrapMode(WrapMode mode) { postWrapMode_ = mode; }

    // The time of the first and the last key (0 for an empty curve).
    float startTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    // {"keys": [{"time", "value", "inTangent", "outTangent"}...], "preWrapMode", "postWrapMode"}.
    // On bad input returns nothing and says why in `error`.
    static std::optional<AnimationCurve> FromJson(const nlohmann::json& json, std::string& error);
    nlohmann::json ToJson() const;

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    float EvaluateInside(float time) const;

    std::vector<Keyframe> keys_;
    WrapMode preWrapMode_ = WrapMode::ClampForever;
    WrapMode postWrapMode_ = WrapMode::ClampForever;
};

// The time t mapped into [start, end] by a wrap mode (Loop repeats, PingPong reflects, others clamp).
float WrapTime(float t, float start, float end, WrapMode mode);

// A prefab field of this type (through TypeRegistry's Field): the JSON form above; false when the
// value does not read, with the reason in the log.
bool ReadSerialized(const nlohmann::json& json, AnimationCurve& out);

} // namespace engine
