/*
 * Keeps colour keys and alpha keys as two separate lists and evaluates them at a time from 0 to 1.
 * SetColorKeys and SetAlphaKeys leave their lists non-empty, sorted and within that range, which
 * Sample depends on. The constructors and FromJson go through them too, so Evaluate has no key
 * checks of its own. Malformed JSON gives no gradient at all, not a partly read one.
 */
#include "engine/anim/Gradient.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/anim/JsonField.h"

namespace engine {

namespace {
// Blend or step between the keys around t; keys are sorted and never empty.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Get get) {
    // These two tests also ensure that upper_bound below finds a key that is neither the first nor
    // past the end, so both `next - 1` and `next` can be read.
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    auto next =
        std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    // Fixed takes the key ahead: with keys at 0, 0.5 and 1, t = 0.3 gives the key at 0.5, and so
    // does t = 0.5 exactly.
    if (mode == GradientMode::Fixed) return a.time == t ? get(a) : get(b);
    const float span = b.time - a.time;
    // Keys at 0.2 and 0.6 with t = 0.3 give 0.1 / 0.4 = 0.25, a quarter of the way from a to b.
    const float f = span > 0.0f ? (t - a.time) / span : 1.0f;
    return get(a) + (get(b) - get(a)) * f;
}

template <class Key> void SortKeys(std::vector<Key>& keys) {
    // Sorting before clamping lets keys at 1.2 and 1.5 keep their order when both become 1. The
    // stable sort leaves keys of equal time in the order given; the later of two such keys governs
    // what follows, which allows a hard edge in Blend mode.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    for (Key& k : keys)
        k.time = std::clamp(k.time, 0.0f, 1.0f);
}

// `out` is written on success alone; on failure `error` names the member that is absent or not a
// number.
bool ReadNumber(const nlohmann::json& j, const char* key, float& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) {
        error = std::string("each gradient key needs a number \"") + key + "\"";
        return false;
    }
    out = it->get<float>();
    return true;
}
} // namespace

// The empty lists are replaced by one white and one opaque key, so even a default gradient can be
// evaluated.
Gradient::Gradient() {
    SetKeys({}, {});
}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

// vec3 drops the fourth component, which goes into the alpha keys instead.
Gradient Gradient::TwoColor(const glm::vec4& from, const glm::vec4& to) {
    return Gradient({{glm::vec3(from), 0.0f}, {glm::vec3(to), 1.0f}}, {{from.a, 0.0f}, {to.a, 1.0f}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetColorKeys(std::move(colorKeys));
    SetAlphaKeys(std::move(alphaKeys));
}

void Gradient::SetColorKeys(std::vector<GradientColorKey> colorKeys) {
    // One key is enough: at time 0 it is both first and last, and Sample returns it for every t
    // from 0 to 1.
    if (colorKeys.empty()) colorKeys.push_back({glm::vec3(1.0f), 0.0f});
    SortKeys(colorKeys);
    colorKeys_ = std::move(colorKeys);
}

void Gradient::SetAlphaKeys(std::vector<GradientAlphaKey> alphaKeys) {
    if (alphaKeys.empty()) alphaKeys.push_back({1.0f, 0.0f});
    SortKeys(alphaKeys);
    alphaKeys_ = std::move(alphaKeys);
}

// Colour and alpha are sampled apart because their lists may differ in length and times. A t
// outside 0 to 1 gives the value at the nearer end.
glm::vec4 Gradient::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    const glm::vec3 rgb = Sample<GradientColorKey, glm::vec3>(
        colorKeys_, t, mode_, [](const GradientColorKey& k) { return k.color; });
    const float a = Sample<GradientAlphaKey, float>(alphaKeys_, t, mode_,
                                                    [](const GradientAlphaKey& k) { return k.alpha; });
    return glm::vec4(rgb, a);
}

std::optional<Gradient> Gradient::FromJson(const nlohmann::json& json, std::string& error) {
    if (!json.is_object()) {
        error = "a gradient must be an object";
        return std::nullopt;
    }
    Gradient g;
    // A missing mode keeps the default; one that is present must match exactly, including upper
    // and lower case.
    if (auto it = json.find("mode"); it != json.end()) {
        if (*it == "Blend") {
            g.mode_ = GradientMode::Blend;
        } else if (*it == "Fixed") {
            g.mode_ = GradientMode::Fixed;
        } else {
            error = "\"mode\" must be Blend or Fixed";
            return std::nullopt;
        }
    }
    std::vector<GradientColorKey> colors;
    if (auto it = json.find("colorKeys"); it != json.end()) {
        if (!it->is_array()) {
            error = "\"colorKeys\" must be an array";
            return std::nullopt;
        }
        for (const auto& k : *it) {
            GradientColorKey key;
            if (!k.is_object() || !ReadNumber(k, "time", key.time, error)) return std::nullopt;
            auto c = k.find("color");
            // Size is tested before the elements are read. Values after the third are accepted and
            // ignored, since alpha has its own list.
            if (c == k.end() || !c->is_array() || c->size() < 3 || !(*c)[0].is_number() ||
                !(*c)[1].is_number() || !(*c)[2].is_number()) {
                error = "each colour key needs \"color\": [r, g, b]";
                return std::nullopt;
            }
            key.color = glm::vec3((*c)[0].get<float>(), (*c)[1].get<float>(), (*c)[2].get<float>());
            colors.push_back(key);
        }
    }
    std::vector<GradientAlphaKey> alphas;
    if (auto it = json.find("alphaKeys"); it != json.end()) {
        if (!it->is_array()) {
            error = "\"alphaKeys\" must be an array";
            return std::nullopt;
        }
        for (const auto& k : *it) {
            GradientAlphaKey key;
            if (!k.is_object() || !ReadNumber(k, "time", key.time, error) ||
                !ReadNumber(k, "alpha", key.alpha, error))
                return std::nullopt;
            alphas.push_back(key);
        }
    }
    // Absent or empty lists become white and opaque here, and the JSON may list its keys in any
    // order.
    g.SetKeys(std::move(colors), std::move(alphas));
    return g;
}

// Writes the stored keys, so a gradient read with unsorted or out-of-range times comes out sorted
// and clamped.
nlohmann::json Gradient::ToJson() const {
    nlohmann::json colors = nlohmann::json::array();
    // nlohmann::json turns a braced list of name and value pairs into an object, and the three
    // bare numbers into an array.
    for (const auto& k : colorKeys_)
        colors.push_back({{"time", k.time}, {"color", {k.color.r, k.color.g, k.color.b}}});
    nlohmann::json alphas = nlohmann::json::array();
    for (const auto& k : alphaKeys_)
        alphas.push_back({{"time", k.time}, {"alpha", k.alpha}});
    return {{"mode", mode_ == GradientMode::Fixed ? "Fixed" : "Blend"},
            {"colorKeys", std::move(colors)},
            {"alphaKeys", std::move(alphas)}};
}

bool ReadSerialized(const nlohmann::json& json, Gradient& out) {
    return ReadJsonField(json, out, "Gradient");
}

} // namespace engine
