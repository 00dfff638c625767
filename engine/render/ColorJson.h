// Reading a colour from prefab JSON: "#RRGGBB" or "#RRGGBBAA" (the '#' optional), or an array
// [r, g, b] or [r, g, b, a] of 0..1 floats; and the prefab field setter that reads one.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Color.h"

namespace engine {

class PrefabContext;

// False, with `out` untouched, for anything else (a text that is not all hexadecimal included).
bool ReadColorJson(const nlohmann::json& j, Color& out);

// A prefab field setter of a colour, declared on T or a base class of it.
template <class T, class B> auto ColorSetter(void (B::*set)(const Color&)) {
    return [set](T& c, const nlohmann::json& j, const PrefabContext&) {
        Color v;
        if (!ReadColorJson(j, v)) return false;
        (c.*set)(v);
        return true;
    };
}

} // namespace engine
