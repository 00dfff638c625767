/*
 * Turns a parameter's value into text, with one overload for each kind the variant can hold.
 */
#include "game/services/analytics/AnalyticsParam.h"

#include <fmt/format.h>

namespace game {

std::string AnalyticsParam::ValueText() const {
    struct Text {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(int32_t v) const { return std::to_string(v); }
        std::string operator()(int64_t v) const { return std::to_string(v); }
        // Gives the shortest digits that read back as the same double: "0.05", not "0.050000".
        std::string operator()(double v) const { return fmt::format("{}", v); }
    };
    return std::visit(Text{}, value);
}

} // namespace game
