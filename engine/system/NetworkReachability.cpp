/*
 * Answers from a fixed value when the seam's state holds one, and otherwise scans the host's
 * interfaces with getifaddrs on each call.
 */
#include "engine/system/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/SeamImpl.h"

namespace engine {

NetworkReachabilityKind NetworkReachability::internetReachability() {
    if (const auto& fixed = Seam<NetworkReachability::State>::Get().fixed) return *fixed;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachabilityKind::NotReachable;
    bool up = false;
    // The scan stops at the first match. An entry without an address does not count, as getifaddrs
    // may give a null ifa_addr.
    for (const ifaddrs* a = list; a != nullptr && !up; a = a->ifa_next)
        up = a->ifa_addr != nullptr && (a->ifa_flags & IFF_UP) != 0 && (a->ifa_flags & IFF_LOOPBACK) == 0;
    freeifaddrs(list);
    return up ? NetworkReachabilityKind::ReachableViaLocalAreaNetwork : NetworkReachabilityKind::NotReachable;
}

} // namespace engine

// The host's, not the run's: a run's end keeps it.
HEXISLE_SEAM_KEPT(engine::NetworkReachability::State);
