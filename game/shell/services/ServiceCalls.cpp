/*
 * Keeps a list of calls in memory; the reminder methods do nothing but add their own name to it.
 */
#include "game/shell/services/ServiceCalls.h"

namespace game {

// Hands out the list itself, so a caller can also clear it.
std::vector<ServiceCall>& ServiceCallLog::Calls() {
    static std::vector<ServiceCall> calls;
    return calls;
}

void ServiceCallLog::Record(std::string name, std::vector<std::pair<std::string, std::string>> parameters) {
    Calls().push_back(ServiceCall{std::move(name), std::move(parameters)});
}

int ServiceCallLog::Count(const std::string& name) {
    int n = 0;
    // Names must match whole, class prefix included: "SendAll" alone does not count
    // "NotificationMgr.SendAll".
    for (const ServiceCall& c : Calls()) n += c.name == name ? 1 : 0;
    return n;
}

void NotificationMgr::JoinBaseNotifications() { ServiceCallLog::Record("NotificationMgr.JoinBaseNotifications"); }
void NotificationMgr::SendAll() { ServiceCallLog::Record("NotificationMgr.SendAll"); }
void NotificationMgr::CancelAllNotifications() { ServiceCallLog::Record("NotificationMgr.CancelAllNotifications"); }

} // namespace game
