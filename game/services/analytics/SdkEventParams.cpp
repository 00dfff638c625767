/*
 * Gives event values their text form and keeps integer-like event names from reaching an SDK bare.
 */
#include "game/services/analytics/SdkEventParams.h"

#include <fmt/format.h>

#include "engine/text/IntParser.h"

namespace game {

std::string SdkValueUtil::Text(const SdkValue& v) {
    struct T {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(int32_t i) const { return std::to_string(i); }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        // Formatted as a float, not widened first: 0.1f gives "0.1", where its double would show
        // the rounding digits.
        std::string operator()(float f) const { return fmt::format("{}", f); }
        std::string operator()(double d) const { return fmt::format("{}", d); }
    };
    return std::visit(T{}, v);
}

std::string SdkValueUtil::PrefixIfInteger(const std::string& name, const char* prefix) {
    // With prefix "F", "-7" becomes "F-7"; "12345678901" exceeds 32 bits and stays.
    return engine::IntParser::TryParseInt32(name) ? prefix + name : name;
}

} // namespace game
