// For the shell's tests: a log of the calls the shell made into the services above it, in order,
// and the notification port that only writes to it ("NotificationMgr.SendAll", ...).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/shell/events/ShellPorts.h"

namespace testsupport {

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

class RecordingNotifications : public game::NotificationPort {
public:
    void JoinBaseNotifications() override { ServiceCallLog::Record("NotificationMgr.JoinBaseNotifications"); }
    void SendAll() override { ServiceCallLog::Record("NotificationMgr.SendAll"); }
    void CancelAllNotifications() override { ServiceCallLog::Record("NotificationMgr.CancelAllNotifications"); }
    engine::Routine RequestNotificationPermission() override {
        ServiceCallLog::Record("NotificationSender.RequestNotificationPermission");
        return NotificationPort::RequestNotificationPermission();
    }
};

} // namespace testsupport
