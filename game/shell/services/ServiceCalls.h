// The least of the services the shell calls before the services subsystem has them: analytics,
// reminders, event sending, the crash reporter, sign-up, the SDK start, the consent dialog, remote
// configuration and the notification permission, which only record what they were asked, in
// order, so callers and tests can see it. Adverts go through AdPolicyLink.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"


namespace game {

// One recorded call: its name ("GameAnalytics.LogExitToBack") and its arguments as text.
struct ServiceCall {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
};

class ServiceCallLog {
public:
    static std::vector<ServiceCall>& Calls();
    static void Record(std::string name, std::vector<std::pair<std::string, std::string>> parameters = {});
    static int Count(const std::string& name);
};

class GameAnalytics {
public:
    static void LogCoolStart();
    static void LogHotStart();
    static void LogExitToBack(int64_t seconds);
};

class NotificationMgr {
public:
    static void JoinBaseNotifications();
    static void SendAll();
    static void CancelAllNotifications();
};

class EventSender {
public:
    static void SendCacheEventToServer();
    static void TryResendCache();
};

class CrashReporter {
public:
    static void Initialize();
};

// Why the device asks to be signed up.
enum class RegisterReason : int32_t { Reboot = 0, Conversion = 1 };

class RegistHelper {
public:
    static void CheckToRegister(RegisterReason reason);
};

// The attribution callback: success, attribution id, conversion data.
using AfCallback = std::function<void(bool, const std::string&, const std::string&)>;

class AfConversionMgr {
public:
    static void OnAfCallBack(bool success, const std::string& afId, const std::string& conversionData);
};

class SdkInitializer {
public:
    static void InitSDK(bool user_deny, const AfCallback& onAfCallBack);
    static void SendSDKLimitPrivacyTag();
};

class MgrUMP {
public:
    // The consent dialog of the application's Android plugin.
    static void ShowGDPRDialog();
};

class MgrRemoteConfig {
public:
    static void Init();
};

class NotificationSender {
public:
    // Asks for the permission and looks again every frame while the answer is pending.
    static engine::Routine RequestNotificationPermission();
};

} // namespace game
