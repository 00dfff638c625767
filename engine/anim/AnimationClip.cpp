/*
 * Holds curves and timed events, reads and writes them as JSON, and turns play time into a clip
 * time and the events passed. Reading goes through SetCurve and AddEvent, so loaded clips get the
 * same unique bindings and time-sorted events as clips built in code. TimeAt and CollectEvents
 * both cut play time into passes of length(), with odd passes running backwards in PingPong, and
 * must stay in step so that events match the pose.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

namespace {
// A missing key is a success and leaves out as it was; only a wrong type fails and sets error.
// Callers must check required fields themselves.
bool ReadText(const nlohmann::json& j, const char* key, std::string& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_string()) {
        error = std::string("\"") + key + "\" must be a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// Follows ReadText's rule for a missing key, so out must hold the wanted default beforehand.
bool ReadNumber(const nlohmann::json& j, const char* key, float& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_number()) {
        error = std::string("\"") + key + "\" must be a number";
        return false;
    }
    out = it->get<float>();
    return true;
}
} // namespace

AnimationClip::AnimationClip(std::string name) : Asset(std::move(name)) {}

// A set length wins even over later keys or events, and a negative one counts as 0. Without one, a
// curve ending at 2 and an event at 3 give 3, and an empty clip gives 0.
float AnimationClip::length() const {
    if (length_) return std::max(0.0f, *length_);
    float end = 0.0f;
    for (const CurveBinding& b : curves_)
        end = std::max(end, b.curve.endTime());
    for (const AnimationEvent& e : events_)
        end = std::max(end, e.time);
    return end;
}

// Path, type and property together identify a binding. Replacing a curve keeps its place in the
// list.
void AnimationClip::SetCurve(std::string path, std::string type, std::string property, AnimationCurve curve) {
    for (CurveBinding& b : curves_) {
        if (b.path == path && b.type == type && b.property == property) {
            b.curve = std::move(curve);
            return;
        }
    }
    curves_.push_back(CurveBinding{std::move(path), std::move(type), std::move(property), std::move(curve)});
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // The upper bound puts an event behind those with the same time, so simultaneous events keep
    // the order they were added in.
    auto it = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(it, std::move(event));
}

namespace {
bool Loops(WrapMode mode) {
    return mode == WrapMode::Loop || mode == WrapMode::PingPong;
}
} // namespace

float AnimationClip::TimeAt(double playTime, WrapMode mode) const {
    const float len = length();
    // Guards the division by len below.
    if (len <= 0.0f) return 0.0f;
    if (!Loops(mode)) return static_cast<float>(std::clamp(playTime, 0.0, static_cast<double>(len)));
    // Whole passes are taken off in double, so long plays keep their precision.
    const double pass = std::floor(playTime / len);
    const auto local = static_cast<float>(playTime - pass * len);
    if (mode == WrapMode::PingPong && static_cast<int64_t>(pass) % 2 == 1) return len - local;
    return local;
}

void AnimationClip::CollectEvents(double from, double to, bool includeFrom, WrapMode mode,
                                  std::vector<AnimationEvent>& out) const {
    if (events_.empty() || to < from) return;
    const double len = length();
    // The range excludes from and includes to, so an event on the border of two frames fires in
    // the first of them only. includeFrom closes the lower end for the first frame of a play.
    const auto passed = [&](double at) { return (at > from || (includeFrom && at >= from)) && at <= to; };
    if (!Loops(mode) || len <= 0.0) {
        for (const AnimationEvent& e : events_)
            if (passed(e.time)) out.push_back(e);
        return;
    }
    std::vector<std::pair<double, const AnimationEvent*>> hits;
    const auto first = static_cast<int64_t>(std::floor(from / len));
    // A frame longer than many passes still fires each event at most a bounded number of times.
    const int64_t last = std::min(static_cast<int64_t>(std::floor(to / len)), first + 64);
    // At most 65 passes are visited; events of a longer step beyond those are dropped.
    for (int64_t k = first; k <= last; ++k) {
        for (const AnimationEvent& e : events_) {
            const double local = mode == WrapMode::PingPong && k % 2 == 1 ? len - e.time : e.time;
            // The event's place in play time, comparable with from and to. With length 2, an event
            // at 0.5 falls at 0.5 in pass 0 and, in PingPong, at 2 + 1.5 = 3.5 in pass 1.
            const double at = static_cast<double>(k) * len + local;
            if (passed(at)) hits.emplace_back(at, &e);
        }
    }
    // Backward passes meet the events in reverse: with length 1, events at 0.2 and 0.6 give 1.8
    // and then 1.4 in pass 1. The stable sort keeps the stored order for equal times.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [at, e] : hits)
        out.push_back(*e);
}

std::unique_ptr<AnimationClip> AnimationClip::FromBytes(std::string name, Bytes bytes, std::string& error) {
    // With exceptions turned off, malformed input comes back as a discarded value instead of a
    // throw.
    nlohmann::json json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded()) {
        error = "animation clip " + name + " is not JSON";
        return nullptr;
    }
    return FromJson(json, std::move(name), error);
}

std::unique_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, std::string name,
                                                       std::string& error) {
    if (!json.is_object()) {
        error = "an animation clip must be an object";
        return nullptr;
    }
    // A name in the JSON overwrites the parameter, so the later error messages use it too.
    if (!ReadText(json, "name", name, error)) return nullptr;
    auto clip = std::make_unique<AnimationClip>(name);
    if (auto it = json.find("wrapMode"); it != json.end()) {
        const auto mode = it->is_string() ? ParseWrapMode(it->get<std::string>()) : std::nullopt;
        if (!mode) {
            error =
                "clip " + name + ": \"wrapMode\" must be one of Default, Once, Loop, PingPong, ClampForever";
            return nullptr;
        }
        // An explicit Default is stored as Once, and ToJson therefore writes it back as Once.
        clip->wrapMode_ = *mode == WrapMode::Default ? WrapMode::Once : *mode;
    }
    // ReadNumber accepts a missing key, so without this check a clip with no length would get a
    // set length of 0 instead of the one derived from its keys and events.
    if (json.contains("length")) {
        float length = 0.0f;
        if (!ReadNumber(json, "length", length, error)) return nullptr;
        clip->length_ = length;
    }
    if (auto it = json.find("curves"); it != json.end()) {
        if (!it->is_array()) {
            error = "clip " + name + ": \"curves\" must be an array";
            return nullptr;
        }
        for (const auto& c : *it) {
            CurveBinding b;
            // The object test must come first, since the readers look up keys in c. The checks on
            // the last line of the condition set no message of their own.
            if (!c.is_object() || !ReadText(c, "path", b.path, error) ||
                !ReadText(c, "type", b.type, error) || !ReadText(c, "property", b.property, error) ||
                b.type.empty() || b.property.empty() || !c.contains("curve")) {
                // A reader's own message is kept and the general one fills in otherwise, which
                // relies on error being empty on entry.
                if (error.empty()) error = "each curve needs \"type\", \"property\" and \"curve\"";
                error = "clip " + name + ": " + error;
                return nullptr;
            }
            auto curve = AnimationCurve::FromJson(c["curve"], error);
            if (!curve) {
                error = "clip " + name + ", " + b.path + "/" + b.property + ": " + error;
                return nullptr;
            }
            // A binding listed twice keeps the later curve. The moves come last because the
            // messages above still use b.
            clip->SetCurve(std::move(b.path), std::move(b.type), std::move(b.property), std::move(*curve));
        }
    }
    if (auto it = json.find("events"); it != json.end()) {
        if (!it->is_array()) {
            error = "clip " + name + ": \"events\" must be an array";
            return nullptr;
        }
        for (const auto& e : *it) {
            AnimationEvent ev;
            float intValue = 0.0f;
            if (!e.is_object() || !e.contains("time") || !ReadNumber(e, "time", ev.time, error) ||
                !ReadText(e, "function", ev.functionName, error) ||
                !ReadText(e, "string", ev.stringParameter, error) ||
                !ReadNumber(e, "float", ev.floatParameter, error) || !ReadNumber(e, "int", intValue, error)) {
                if (error.empty()) error = "each event needs a \"time\"";
                error = "clip " + name + ": " + error;
                return nullptr;
            }
            // The fraction is cut off, so 3.7 becomes 3.
            ev.intParameter = static_cast<int32_t>(intValue);
            clip->AddEvent(std::move(ev));
        }
    }
    return clip;
}

nlohmann::json AnimationClip::ToJson() const {
    nlohmann::json curves = nlohmann::json::array();
    for (const CurveBinding& b : curves_) {
        curves.push_back(
            {{"path", b.path}, {"type", b.type}, {"property", b.property}, {"curve", b.curve.ToJson()}});
    }
    nlohmann::json events = nlohmann::json::array();
    for (const AnimationEvent& e : events_) {
        events.push_back({{"time", e.time},
                          {"function", e.functionName},
                          {"string", e.stringParameter},
                          {"float", e.floatParameter},
                          {"int", e.intParameter}});
    }
    nlohmann::json out = {
        {"name", name()}, {"wrapMode", WrapModeName(wrapMode_)}, {"curves", curves}, {"events", events}};
    // Written only when set, so that a clip read back still derives its length from its keys and
    // events.
    if (length_) out["length"] = *length_;
    return out;
}

} // namespace engine
