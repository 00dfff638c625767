// For end-to-end tests of the game with its real services: the loopback backend started and set as
// the backend host, the network reachable, and the event sender's and analytics' state forgotten
// before and after. A fixture holds one and quits its game before it goes.
#pragma once

#include <memory>

#include "engine/core/Seam.h"
#include "engine/system/NetworkReachability.h"
#include "game/framework/net/BackendEndpoints.h"
#include "game/services/analytics/EventSender.h"
#include "game/services/analytics/GameAnalytics.h"
#include "game/services/testing/LoopbackBackend.h"

namespace testsupport {

class LoopbackGameServices {
public:
    static constexpr const char* kBodyKey = "LoopbackBodyKey12345";

    LoopbackGameServices() : backend(kBodyKey) {
        Forget();
        backend.Start();
        engine::Seam<game::BackendEndpoints::State>::Get().values = std::make_unique<game::BackendEndpoints::Values>(
            game::BackendEndpoints::Values{backend.BaseAddress(), kBodyKey});
        engine::Seam<engine::NetworkReachability::State>::Get().fixed =
            engine::NetworkReachabilityKind::ReachableViaLocalAreaNetwork;
    }
    ~LoopbackGameServices() {
        backend.Stop();
        Forget();
        engine::Seam<game::BackendEndpoints::State>::Reset();
        engine::Seam<engine::NetworkReachability::State>::Reset();
    }
    LoopbackGameServices(const LoopbackGameServices&) = delete;
    LoopbackGameServices& operator=(const LoopbackGameServices&) = delete;

    static void Forget() {
        engine::Seam<game::EventSender::State>::Reset();
        engine::Seam<game::GameAnalytics::State>::Reset();
    }

    LoopbackBackend backend;
};

} // namespace testsupport
