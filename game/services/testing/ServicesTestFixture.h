// For the services' tests: the network fixture (empty store, stand-in phone, player) with the
// loopback backend as the configured backend host, the internet reachable, the local clock fixed
// at now_ (2026-12-30 07:05:09 until the test moves it) and the install date taken from it,
// and the services' run state forgotten before and after.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Seam.h"
#include "engine/net/NetworkThread.h"
#include "engine/system/DateTime.h"
#include "engine/system/NetworkReachability.h"
#include "game/framework/net/BackendEndpoints.h"
#include "game/framework/testing/NetTestFixture.h"
#include "game/framework/time/DateMgr.h"
#include "game/services/analytics/EventSender.h"
#include "game/services/analytics/GameAnalytics.h"
#include "game/services/testing/LoopbackBackend.h"

namespace game {

class ServicesTestFixture : public NetTestFixture {
protected:
    ServicesTestFixture() : backend_(kBodyKey) {
        ResetServices();
        backend_.Start();
        engine::Seam<BackendEndpoints::State>::Get().values =
            std::make_unique<BackendEndpoints::Values>(BackendEndpoints::Values{backend_.BaseAddress(), kBodyKey});
        SetOnline(true);
        engine::DateTime::SetClockSource([this] { return now_; });
        DateMgr::Instance().Initialize();
    }
    ~ServicesTestFixture() override {
        backend_.Stop();
        ResetServices();
        engine::DateTime::SetClockSource(nullptr);
    }
    static void ResetServices() {
        engine::Seam<EventSender::State>::Reset();
        engine::Seam<GameAnalytics::State>::Reset();
        engine::Seam<engine::NetworkReachability::State>::Reset();
        testsupport::Forget<DateMgr>();
    }
    static void SetOnline(bool online) {
        engine::Seam<engine::NetworkReachability::State>::Get().fixed =
            online ? engine::NetworkReachabilityKind::ReachableViaLocalAreaNetwork
                   : engine::NetworkReachabilityKind::NotReachable;
    }
    // Steps frames until no transfer is under way and the outcomes have reached the main thread.
    bool Settle() {
        const bool done = StepUntil([] { return engine::NetworkThread::Shared().ActiveCount() == 0; });
        player_.StepFrames(3);
        return done;
    }
    // Steps frames until the backend has recorded n requests at the path, then settles.
    bool StepUntilReceived(const std::string& path, size_t n) {
        const bool arrived = StepUntil([&] { return backend_.CountAt(path) >= n; });
        return Settle() && arrived;
    }

    engine::DateTime now_{2026, 12, 30, 7, 5, 9};
    testsupport::LoopbackBackend backend_;
};

} // namespace game
