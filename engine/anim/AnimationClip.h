// Animation clips: curves bound to properties of an object tree (transform position, Euler angles
// and scale; a rect transform's anchored position, size delta, anchors and pivot; colour and alpha
// of components; active and enabled flags; any property registered with AnimatableProperties),
// events at times, a length and a wrap mode. Authored as JSON (.anim).
//
// {"name": "Open", "wrapMode": "Once", "length": 0.5,
//  "curves": [{"path": "Panel", "type": "Transform", "property": "localScale.x", "curve": {...}}],
//  "events": [{"time": 0.25, "function": "OnHit", "string": "", "float": 0, "int": 0}]}
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/assets/Asset.h"

namespace engine {

// One animated property: the object at `path` below the animated one ("" is the object itself),
// the component type that holds the property ("Transform", "GameObject" or a component's type name)
// and the property ("localPosition.x", "color.a", "alpha", "active", "enabled", ...).
struct CurveBinding {
    std::string path;
    std::string type;
    std::string property;
    AnimationCurve curve;
};

// A call made when playback passes `time`; the receivers choose by functionName.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int32_t intParameter = 0;
};

class AnimationClip final : public Asset {
public:
    static constexpr const char* kAssetType = "AnimationClip";
    explicit AnimationClip(std::string name = "clip");

    static bool Accepts(std::string_view kind) { return kind == kAssetType; }
    static std::unique_ptr<AnimationClip> FromBytes(std::string name, Bytes bytes, std::string& error);
    // A clip from its JSON; `name` is used when the JSON names none. Null with `error` on bad input.
    static std::unique_ptr<AnimationClip> FromJson(const nlohmann::json& json, std::string name,
                                                   std::string& error);
    nlohmann::json ToJson() const;
    const char* AssetType() const override { return kAssetType; }

    // The explicit length when one is set, else the time of the last key or event.
    float length() const;
    void SetLength(float seconds) { length_ = seconds; }
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
    bool isLooping() const { return wrapMode_ == WrapMode::Loop || wrapMode_ == WrapMode::PingPong; }

    const std::vector<CurveBinding>& curves() const { return curves_; }
    void SetCurve(std::string path, std::string type, std::string property, AnimationCurve curve);
    const std::vector<AnimationEvent>& events() const { return events_; }
    void AddEvent(AnimationEvent event);
    void ClearCurves() { curves_.clear(); }

    // Playback helpers for players of clips. Play time counts seconds from the start and only grows.
    // The clip time at play time t under `mode` (looped, ping-ponged or held at the end).
    float TimeAt(double playTime, WrapMode mode) const;
    // The events passed as play time goes from `from` to `to`, once per pass of a looping clip, in
    // the order they are passed; with includeFrom an event exactly at `from` counts too.
    void CollectEvents(double from, double to, bool includeFrom, WrapMode mode,
                       std::vector<AnimationEvent>& out) const;

private:
    std::vector<CurveBinding> curves_;
    std::vector<AnimationEvent> events_;
    std::optional<float> length_;
    WrapMode wrapMode_ = WrapMode::Once;
};

} // namespace engine
