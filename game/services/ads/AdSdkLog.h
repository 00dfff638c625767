// The log lines of the ad layer, the SDK wrappers and the consent flow, tagged with the
// mediation in use; error lines reach the crash reporter through the engine's error log.
#pragma once

#include <string>

namespace game {

class AdSdkLog {
public:
    static constexpr const char* Unique_Tag = "HHH--- ";
    static void Log(const std::string& msg);
    static void LogError(const std::string& msg);
    static void PureLog(const std::string& msg);
};

} // namespace game
