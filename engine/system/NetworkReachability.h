// Whether the network can be reached, and how: the desktop counts any interface that is up and
// not the loopback as a local network, unless a fixed answer is put in place.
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

    // What the class keeps between calls: a fixed answer in place of the interfaces' one (the
    // platform layer's, or a test's through engine::Seam<engine::NetworkReachability::State>).
    struct State {
        std::optional<NetworkReachabilityKind> fixed;
    };
};

} // namespace engine
