// Colour gradients: colour keys and alpha keys over 0..1, blended or stepped, evaluated to an RGBA
// colour. Authored in JSON; used by trails, particles and tweens.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

namespace engine {

enum class GradientMode : int32_t { Blend = 0, Fixed = 1 };

struct GradientColorKey {
    glm::vec3 color{1.0f};
    float time = 0.0f;
    friend bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
    friend bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

class Gradient {
public:
    // White and opaque over the whole range.
    Gradient();
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    // A two-colour gradient from `from` at 0 to `to` at 1, alpha included.
    static Gradient TwoColor(const glm::vec4& from, const glm::vec4& to);

    // The colour at time t (clamped to 0..1). Blend mixes neighbouring keys linearly; Fixed takes the
    // first key at or after t.
    glm::vec4 Evaluate(float t) const;

    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    // Keys are kept sorted by time; an empty list falls back to one white (or opaque) key.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    void SetColorKeys(std::vector<GradientColorKey> colorKeys);
    void SetAlphaKeys(std::vector<GradientAlphaKey> alphaKeys);

    GradientMode mode() const { return mode_; }
    void SetMode(GradientMode mode) { mode_ = mode; }

    // {"mode": "Blend"|"Fixed", "colorKeys": [{"time", "color": [r, g, b]}...],
    //  "alphaKeys": [{"time", "alpha"}...]}. On bad input returns nothing and says why in `error`.
    static std::optional<Gradient> FromJson(const nlohmann::json& json, std::string& error);
    nlohmann::json ToJson() const;

    friend bool operator==(const Gradient&, const Gradient&) = default;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

// A prefab field of this type (through TypeRegistry's Field): the JSON form above; false when the
// value does not read, with the reason in the log.
bool ReadSerialized(const nlohmann::json& json, Gradient& out);

} // namespace engine
