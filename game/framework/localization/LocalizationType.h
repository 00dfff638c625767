// The languages of the user interface. A value's name is also its language code and the name of
// its text file in the localisation bundle ("en" -> "en.json").
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

enum class LocalizationType : int32_t {
    None = 0,
    en = 1,
    ar = 2,
    de = 3,
    es = 4,
    fr = 5,
    hu = 6,
    id = 7,
    it = 8,
    ja = 9,
    ko = 10,
    pt = 11,
    ro = 12,
    ru = 13,
    th = 14,
    vi = 15,
    ms = 16,
    fil = 17,
    sv = 18,
    da = 19,
    fi = 20,
    no = 21,
    pl = 22,
    hi = 23,
    nl = 24,
    fa = 25,
    tr = 26,
    el = 27,
    cs = 28,
    bg = 29,
    he = 30,
    zh_cn = 31,
    zh_tw = 32,
};

class LocalizationTypeUtil {
public:
    static constexpr int32_t kFirst = 1;
    static constexpr int32_t kLast = 32;

    // The value's name ("zh_cn"), or an empty view for None and values outside the table.
    static std::string_view Name(LocalizationType type);
    // The language whose name is exactly `name`; empty for "None" and unknown names.
    static std::optional<LocalizationType> FromName(std::string_view name);
    // The language with that value; empty for 0 and values outside the table.
    static std::optional<LocalizationType> FromValue(int32_t value);
    // Every language of the table in value order (None excluded).
    static const std::array<LocalizationType, kLast>& All();
    // Scripts written right to left.
    static bool IsRightToLeft(LocalizationType type);
};

} // namespace game
