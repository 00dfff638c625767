// Texts from the SDKs made safe to pass on: none or empty becomes "empty".
#pragma once

#include <string>

namespace game {

class SafeValueUtil {
public:
    static std::string MySafeValue(const std::string& value) { return value.empty() ? "empty" : value; }
};

} // namespace game
