/*
 * Turns a JSON string or array into a colour, checking the whole value before writing the result.
 */
#include "engine/render/ColorJson.h"

#include <cctype>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

bool ReadColorJson(const nlohmann::json& j, Color& out) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        if (s.size() != 6 && s.size() != 8) return false;
        // Checked first because stoul would stop at the first bad character and accept a sign or
        // leading spaces.
        for (const char c : s)
            if (std::isxdigit(static_cast<unsigned char>(c)) == 0) return false;
        const unsigned long v = std::stoul(s, nullptr, 16);
        if (s.size() == 6) {
            // FF8000 gives (255, 128, 0); alpha defaults to 255.
            out = Color::FromBytes((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
        } else {
            out = Color::FromBytes((v >> 24) & 0xFF, (v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
        }
        return true;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return false;
    for (const auto& c : j)
        if (!c.is_number()) return false;
    // Array values are taken as they are, without clamping.
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
    return true;
}

} // namespace engine
