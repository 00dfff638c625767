// Reading serialised field values from a prefab's JSON: numbers, flags, texts, vectors (arrays of
// numbers) and rotations (quaternions as [x, y, z, w]). A value of the wrong shape is refused.
#pragma once

#include <string>
#include <type_traits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

namespace engine {

// The branch is picked at compile time from V, and their order matters: a type that fits several
// takes the first. False tells the caller that the value was refused.
template <class V> bool ReadSerialized(const nlohmann::json& j, V& out) {
    // Comes before the arithmetic branch because bool is arithmetic too, and is_number() would
    // refuse a JSON true.
    if constexpr (std::is_same_v<V, bool>) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<V>) {
        // A number written as 2.0 is refused here, since JSON stores it as floating point.
        if (!j.is_number_integer()) return false;
        out = static_cast<V>(j.get<int64_t>());
    } else if constexpr (std::is_arithmetic_v<V>) {
        if (!j.is_number()) return false;
        out = j.get<V>();
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
    } else if constexpr (std::is_same_v<V, glm::quat>) {
        if (!j.is_array() || j.size() != 4) return false;
        for (const auto& c : j)
            if (!c.is_number()) return false;
        // The glm constructor takes w first, so [0, 0, 0, 1] becomes quat(1, 0, 0, 0), no
        // rotation.
        out = glm::quat(j[3].get<float>(), j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
    } else if constexpr (requires { V::length(); }) {
        // The length must match exactly: a three-component vector refuses [1, 2].
        if (!j.is_array() || j.size() != static_cast<size_t>(V::length())) return false;
        for (int i = 0; i < V::length(); ++i) {
            if (!j[i].is_number()) return false;
            out[i] = j[i].template get<typename V::value_type>();
        }
    } else {
        if constexpr (requires { j.get<V>(); }) {
            try {
                out = j.get<V>();
            } catch (const nlohmann::json::exception&) {
                return false;
            }
        } else {
            // The condition depends on V, so it fails the build only when an unsupported type
            // reaches this branch.
            static_assert(sizeof(V) == 0, "no JSON reading for this field type");
        }
    }
    return true;
}

} // namespace engine
