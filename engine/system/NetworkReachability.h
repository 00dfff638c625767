// Whether the network can be reached, and how: the desktop counts any interface that is up and
// not the loopback as a local network. Tests set the answer.
#pragma once

#include <cstdint>
#include <optional>

namespace engine {

enum class NetworkReachabilityKind : int32_t {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

class NetworkReachability {
public:
    static NetworkReachabilityKind internetReachability();
    static void SetForTests(std::optional<NetworkReachabilityKind> kind);
};

} // namespace engine
