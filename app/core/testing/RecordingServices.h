// For end-to-end tests: the services link replaced by one that records each call by name (with
// the SDK start's privacy flag) and the launcher's step it came in, reaching no backend; the
// consent dialog still goes to the plugin stand-in. The notifications keep their own link and
// reach the notification service's stand-in.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/shell/events/ShellPorts.h"
#include "game/shell/launch/GameLauncher.h"

namespace testsupport {

class RecordingServices : public game::ServicesPort {
public:
    std::vector<std::string> calls;
    // The launcher's step at each call, in the order of `calls`.
    std::vector<game::LaunchState> steps;
    // Called with each call's name as it comes, to look at the game at that moment.
    std::function<void(const std::string&)> onCall;

    // The launcher's step at the first call of that name; None when it never came.
    game::LaunchState StepOf(const std::string& name) const {
        const auto it = std::find(calls.begin(), calls.end(), name);
        return it == calls.end() ? game::LaunchState::None : steps[static_cast<size_t>(it - calls.begin())];
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(calls.begin(), calls.end(), name)); }

    void InitializeCrashReporter() override { Note("InitializeCrashReporter"); }
    void CheckToRegisterOnStart() override { Note("CheckToRegisterOnStart"); }
    void InitSDK(bool user_deny) override { Note(user_deny ? "InitSDK(deny)" : "InitSDK"); }
    void SendSDKLimitPrivacyTag() override { Note("SendSDKLimitPrivacyTag"); }
    void LogCoolStart() override { Note("LogCoolStart"); }
    void LogHotStart() override { Note("LogHotStart"); }
    void LogExitToBack(int64_t) override { Note("LogExitToBack"); }
    void LogRatePopShow(int32_t, int32_t) override { Note("LogRatePopShow"); }
    void SendCacheEventToServer() override { Note("SendCacheEventToServer"); }
    void TryResendCache() override { Note("TryResendCache"); }
    void InitRemoteConfig() override { Note("InitRemoteConfig"); }
    void ShowGDPRDialog() override {
        Note("ShowGDPRDialog");
        ServicesPort::ShowGDPRDialog();
    }

private:
    void Note(std::string name) {
        calls.push_back(name);
        steps.push_back(game::GameLauncher::LaunchStep());
        if (onCall) onCall(name);
    }
};

} // namespace testsupport
