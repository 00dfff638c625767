// The least of the services the shell calls before the services subsystem has them: analytics,
// reminders and event sending that only record what they were asked, in order, so callers and
// tests can see it. Adverts go through AdPolicyLink.
#pragma once

#include <string>
#include <utility>
#include <vector>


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
};

} // namespace game
