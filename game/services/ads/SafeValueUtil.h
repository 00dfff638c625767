// Texts from the SDKs made safe to pass on to the game's ad units and logs: none or empty
// becomes "empty".
#pragma once

#include <string>

namespace game {

class SafeValueUtil {
public:
    static std::string MySafeValue(const std::string& value) { return value.empty() ? "empty" : value; }
};

} // namespace game
