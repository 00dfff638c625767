// Field readers the modules' prefab registrations share: an enum by its name or number, and a
// setter declared on a base class of the registered type.
#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/SerializedValue.h"
#include "engine/assets/TypeRegistry.h"

namespace engine {

// An enum by its name (from the list, in value order) or its number.
template <class E> bool ReadEnum(const nlohmann::json& j, const std::vector<std::string>& names, E& out) {
    if (j.is_number_integer()) {
        const auto v = j.get<int64_t>();
        if (v < 0 || v >= static_cast<int64_t>(names.size())) return false;
        out = static_cast<E>(v);
        return true;
    }
    if (!j.is_string()) return false;
    int32_t i = 0;
    for (const std::string& n : names) {
        if (j.get<std::string>() == n) {
            out = static_cast<E>(i);
            return true;
        }
        ++i;
    }
    return false;
}

// Setters declared on a base class of the registered type.
template <class T, class B, class V> auto Setter(void (B::*set)(V)) {
    return [set](T& c, const nlohmann::json& j, const PrefabContext&) {
        std::decay_t<V> v{};
        if (!ReadSerialized(j, v)) return false;
        (c.*set)(v);
        return true;
    };
}

template <class T, class B, class E>
auto EnumSetter(void (B::*set)(E), std::initializer_list<const char*> list) {
    // The names are copied: an initializer list does not own its array.
    std::vector<std::string> names(list.begin(), list.end());
    return [set, names = std::move(names)](T& c, const nlohmann::json& j, const PrefabContext&) {
        E v{};
        if (!ReadEnum(j, names, v)) return false;
        (c.*set)(v);
        return true;
    };
}

} // namespace engine
