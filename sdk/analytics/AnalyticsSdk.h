// The desktop stand-in of the mobile analytics SDK and its crash-reporting component: the
// collection switch, user properties, the asynchronous dependency check (answered later on the
// main thread, after a number of frames), events with typed parameters and the crash switch.
// Answers come from the settings asset "Sdk/AnalyticsSdk" (or a test's configuration); every
// call is recorded as "name(arguments)".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace sdk {

struct AnalyticsSdkConfig {
    bool dependenciesAvailable = true;
    int32_t answerFrames = 2; // frames before the dependency check answers
};

enum class DependencyStatus : int32_t { Available = 0, UnavailableOther = 1 };

class AnalyticsSdk {
public:
    struct Parameter {
        std::string name;
        std::variant<std::string, int64_t, double> value;
    };

    static void SetAnalyticsCollectionEnabled(bool enabled);
    static void SetUserProperty(const std::string& name, const std::string& value);
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer);
    static void SetReportUncaughtExceptionsAsFatal(bool fatal);
    static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
    static void LogEvent(const std::string& name);

    static const AnalyticsSdkConfig& Config();
    static void SetConfig(AnalyticsSdkConfig config);
    static std::vector<std::string> Calls();
    // Everything the stand-in keeps, in one object; a test starts it afresh with
    // engine::Seam<sdk::AnalyticsSdk::State>::Reset().
    struct State;
};

} // namespace sdk
