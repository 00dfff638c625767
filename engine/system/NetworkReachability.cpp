#include "engine/system/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace engine {

namespace {

std::optional<NetworkReachabilityKind>& Forced() {
    static std::optional<NetworkReachabilityKind> forced;
    return forced;
}

} // namespace

NetworkReachabilityKind NetworkReachability::internetReachability() {
    if (Forced()) return *Forced();
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachabilityKind::NotReachable;
    bool up = false;
    for (const ifaddrs* a = list; a != nullptr && !up; a = a->ifa_next)
        up = a->ifa_addr != nullptr && (a->ifa_flags & IFF_UP) != 0 && (a->ifa_flags & IFF_LOOPBACK) == 0;
    freeifaddrs(list);
    return up ? NetworkReachabilityKind::ReachableViaLocalAreaNetwork : NetworkReachabilityKind::NotReachable;
}

void NetworkReachability::SetForTests(std::optional<NetworkReachabilityKind> kind) {
    Forced() = kind;
}

} // namespace engine
