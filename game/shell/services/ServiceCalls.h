// The least of the services the shell calls before the services subsystem has them: the
// reminders, which only record what they were asked, in order, so callers and tests can see it.
// Analytics and event sending go through the services port, adverts through the ad policy port.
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

class NotificationMgr {
public:
    static void JoinBaseNotifications();
    static void SendAll();
    static void CancelAllNotifications();
};

} // namespace game
