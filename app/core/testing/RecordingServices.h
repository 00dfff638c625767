// For end-to-end tests: the services link replaced by one that records each call by name (with
// the SDK start's privacy flag), reaching no backend; the consent dialog still goes to the plugin
// stand-in. The notifications keep their own link and reach the notification service's stand-in.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/shell/services/ServicesLink.h"

namespace testsupport {

class RecordingServices : public game::ServicesLink {
public:
    std::vector<std::string> calls;

    int Count(const std::string& name) const { return static_cast<int>(std::count(calls.begin(), calls.end(), name)); }

    void InitializeCrashReporter() override { calls.push_back("InitializeCrashReporter"); }
    void CheckToRegisterOnStart() override { calls.push_back("CheckToRegisterOnStart"); }
    void InitSDK(bool user_deny) override { calls.push_back(user_deny ? "InitSDK(deny)" : "InitSDK"); }
    void SendSDKLimitPrivacyTag() override { calls.push_back("SendSDKLimitPrivacyTag"); }
    void LogCoolStart() override { calls.push_back("LogCoolStart"); }
    void LogHotStart() override { calls.push_back("LogHotStart"); }
    void LogExitToBack(int64_t) override { calls.push_back("LogExitToBack"); }
    void LogRatePopShow(int32_t, int32_t) override { calls.push_back("LogRatePopShow"); }
    void SendCacheEventToServer() override { calls.push_back("SendCacheEventToServer"); }
    void TryResendCache() override { calls.push_back("TryResendCache"); }
    void InitRemoteConfig() override { calls.push_back("InitRemoteConfig"); }
    void ShowGDPRDialog() override {
        calls.push_back("ShowGDPRDialog");
        ServicesLink::ShowGDPRDialog();
    }
};

} // namespace testsupport
