// The parameters an event hands to the outside SDKs: one boxed value per name (absent, text,
// bool, 32-bit or 64-bit integer, single or double).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace game {

using SdkValue = std::variant<std::monostate, std::string, bool, int32_t, int64_t, float, double>;
using SdkEventParams = std::map<std::string, SdkValue>;

struct SdkValueUtil {
    static bool IsPresent(const SdkValue& v) { return !std::holds_alternative<std::monostate>(v); }
    // The value's text form; the empty text when absent.
    static std::string Text(const SdkValue& v);
    // A name that reads as a 32-bit integer is given the SDK's prefix, so no event is a number.
    static std::string PrefixIfInteger(const std::string& name, const char* prefix);
};

} // namespace game
