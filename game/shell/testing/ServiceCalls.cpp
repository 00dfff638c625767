/*
 * Keeps one list of recorded calls for the whole process, so entries from one test stay until the
 * list is cleared.
 */
#include "game/shell/testing/ServiceCalls.h"

namespace testsupport {

// Returns the list itself, not a copy, so a test can also clear it.
std::vector<ServiceCall>& ServiceCallLog::Calls() {
    static std::vector<ServiceCall> calls;
    return calls;
}

void ServiceCallLog::Record(std::string name, std::vector<std::pair<std::string, std::string>> parameters) {
    Calls().push_back(ServiceCall{std::move(name), std::move(parameters)});
}

int ServiceCallLog::Count(const std::string& name) {
    int n = 0;
    for (const ServiceCall& c : Calls()) n += c.name == name ? 1 : 0;
    return n;
}

} // namespace testsupport
