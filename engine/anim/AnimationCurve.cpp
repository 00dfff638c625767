/*
 * Evaluates keyframed curves by cubic Hermite interpolation and converts curves and wrap modes to
 * and from JSON. SetKeys and AddKey keep the keys sorted with no two at one time; the binary
 * searches and the division by a segment's length depend on that. Evaluate folds a time outside
 * the keys back into their range by the wrap mode of that side, and EvaluateInside then blends the
 * two keys around it.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/anim/JsonField.h"

namespace engine {

namespace {
// Searched by mode for writing and by name for reading, so one entry here serves both directions.
constexpr struct {
    WrapMode mode;
    const char* name;
} kWrapNames[] = {{WrapMode::Default, "Default"},
                  {WrapMode::Once, "Once"},
                  {WrapMode::Loop, "Loop"},
                  {WrapMode::PingPong, "PingPong"},
                  {WrapMode::ClampForever, "ClampForever"}};

// A missing key leaves out as it was, which lets the tangents of a key be optional.
bool ReadFloat(const nlohmann::json& j, const char* key, float& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    // JSON has no infinity; a stepped tangent is written as the text "Infinity".
    if (it->is_string() && (*it == "Infinity" || *it == "-Infinity")) {
        out = *it == "Infinity" ? INFINITY : -INFINITY;
        return true;
    }
    if (!it->is_number()) {
        error = std::string("\"") + key + "\" must be a number";
        return false;
    }
    out = it->get<float>();
    return true;
}

// The JSON library writes an infinite number as null, which ReadFloat would refuse; the text form
// survives a round trip.
nlohmann::json TangentJson(float tangent) {
    if (std::isinf(tangent)) return tangent > 0.0f ? "Infinity" : "-Infinity";
    return tangent;
}

bool ReadWrap(const nlohmann::json& j, const char* key, WrapMode& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    const auto mode = it->is_string() ? ParseWrapMode(it->get<std::string>()) : std::nullopt;
    if (!mode) {
        error = std::string("\"") + key + "\" must be one of Default, Once, Loop, PingPong, ClampForever";
        return false;
    }
    out = *mode;
    return true;
}
} // namespace

const char* WrapModeName(WrapMode mode) {
    for (const auto& entry : kWrapNames)
        if (entry.mode == mode) return entry.name;
    return "Default";
}

std::optional<WrapMode> ParseWrapMode(const std::string& name) {
    for (const auto& entry : kWrapNames)
        if (name == entry.name) return entry.mode;
    // Accepted when reading only; it is written back as ClampForever.
    if (name == "Clamp") return WrapMode::ClampForever;
    return std::nullopt;
}

float WrapTime(float t, float start, float end, WrapMode mode) {
    const float span = end - start;
    // Negated so that a NaN span also returns start, as zero and negative spans do.
    if (!(span > 0.0f)) return start;
    switch (mode) {
    case WrapMode::Loop: {
        // fmod keeps the sign of its first argument, so times before start need one span added: in
        // the range 0 to 2, -0.5 stays -0.5 and becomes 1.5.
        float local = std::fmod(t - start, span);
        if (local < 0.0f) local += span;
        return start + local;
    }
    case WrapMode::PingPong: {
        // One cycle is there and back, two spans long. In the range 0 to 2, time 2.5 is past the
        // turn and gives 4 - 2.5 = 1.5.
        float local = std::fmod(t - start, 2.0f * span);
        if (local < 0.0f) local += 2.0f * span;
        return start + (local <= span ? local : 2.0f * span - local);
    }
    // Default, Once and ClampForever all hold the nearer end.
    default:
        return std::clamp(t, start, end);
    }
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero in the slope.
    if (t0 == t1) return Constant(t0, t1, v1);
    const float slope = (v1 - v0) / (t1 - t0);
    // Giving both inner tangents the segment's slope makes the cubic a straight line. The outer
    // tangents are 0 because no segment uses them.
    return AnimationCurve({Keyframe(t0, v0, 0.0f, slope), Keyframe(t1, v1, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return Constant(t0, t1, v1);
    return AnimationCurve({Keyframe(t0, v0), Keyframe(t1, v1)});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    if (t0 == t1) return AnimationCurve({Keyframe(t0, value)});
    return AnimationCurve({Keyframe(t0, value), Keyframe(t1, value)});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // Stable, so that among equal times the later one is the one given later: values 6 and 7, both
    // at time 1, leave 7.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    // Two keys at one time would make a zero-length segment; the later one wins.
    std::vector<Keyframe> unique;
    unique.reserve(keys.size());
    for (const Keyframe& k : keys) {
        if (!unique.empty() && unique.back().time == k.time) {
            unique.back() = k;
        } else {
            unique.push_back(k);
        }
    }
    keys_ = std::move(unique);
}

// Unlike SetKeys, this refuses a time already taken and returns -1, leaving the old key alone. The
// returned index holds until keys before it are added or removed.
int32_t AnimationCurve::AddKey(const Keyframe& key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) return -1;
    it = keys_.insert(it, key);
    return static_cast<int32_t>(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int32_t index) {
    // An index outside the keys is ignored.
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_.front().value;
    const float start = keys_.front().time;
    const float end = keys_.back().time;
    // Only times strictly outside are wrapped, so a looping curve still reaches its last key's
    // value at exactly the end time.
    if (time < start) return EvaluateInside(WrapTime(time, start, end, preWrapMode_));
    if (time > end) return EvaluateInside(WrapTime(time, start, end, postWrapMode_));
    return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
    // Finds the first key after time, so a time exactly on a key starts the segment to its right.
    // On the last key there is none, and that key's value is returned below.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // An infinite tangent on either side makes a step: the value holds until the next key's time.
    // It must return here, as infinity in the sums below would not give a usable number.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float dt = b.time - a.time;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // The four Hermite weights, for the two values and the two tangents. Tangents are slopes per
    // unit of time, so dt scales them to the segment. For keys (0, 0) and (2, 1) with slope 0.5,
    // time 1 gives s = 0.5 and weights 0.5, 0.125, 0.5 and -0.125; the tangent parts cancel and
    // the result is 0.5.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * a.outTangent * dt + h01 * b.value + h11 * b.inTangent * dt;
}

std::optional<AnimationCurve> AnimationCurve::FromJson(const nlohmann::json& json, std::string& error) {
    if (!json.is_object()) {
        error = "a curve must be an object with \"keys\"";
        return std::nullopt;
    }
    AnimationCurve curve;
    auto keys = json.find("keys");
    // Without "keys" the curve stays empty and evaluates to 0.
    if (keys != json.end()) {
        if (!keys->is_array()) {
            error = "\"keys\" must be an array";
            return std::nullopt;
        }
        std::vector<Keyframe> parsed;
        for (const auto& k : *keys) {
            // Presence is checked here because ReadFloat lets a missing key pass.
            if (!k.is_object() || !k.contains("time") || !k.contains("value")) {
                error = "each key needs \"time\" and \"value\"";
                return std::nullopt;
            }
            Keyframe key;
            if (!ReadFloat(k, "time", key.time, error) || !ReadFloat(k, "value", key.value, error) ||
                !ReadFloat(k, "inTangent", key.inTangent, error) ||
                !ReadFloat(k, "outTangent", key.outTangent, error)) {
                return std::nullopt;
            }
            parsed.push_back(key);
        }
        // The file may list its keys in any order; SetKeys sorts them and drops repeated times.
        curve.SetKeys(std::move(parsed));
    }
    if (!ReadWrap(json, "preWrapMode", curve.preWrapMode_, error) ||
        !ReadWrap(json, "postWrapMode", curve.postWrapMode_, error)) {
        return std::nullopt;
    }
    return curve;
}

nlohmann::json AnimationCurve::ToJson() const {
    nlohmann::json keys = nlohmann::json::array();
    for (const Keyframe& k : keys_) {
        keys.push_back({{"time", k.time},
                        {"value", k.value},
                        {"inTangent", TangentJson(k.inTangent)},
                        {"outTangent", TangentJson(k.outTangent)}});
    }
    return {{"keys", std::move(keys)},
            {"preWrapMode", WrapModeName(preWrapMode_)},
            {"postWrapMode", WrapModeName(postWrapMode_)}};
}

bool ReadSerialized(const nlohmann::json& json, AnimationCurve& out) {
    return ReadJsonField(json, out, "AnimationCurve");
}

} // namespace engine
