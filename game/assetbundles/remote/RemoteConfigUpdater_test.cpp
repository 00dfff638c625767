/*
 * Runs the updater against the test server and steps frames until the completion callback has been
 * counted. The tests check how often each bundle was requested and that the callback comes exactly
 * once, for an empty list, shared bundles, failing downloads and a missing network.
 */
#include "game/assetbundles/remote/RemoteConfigUpdater.h"

#include <gtest/gtest.h>

#include "engine/core/Seam.h"
#include "game/assetbundles/testing/RemoteTestEnv.h"

namespace game {
namespace {

using testsupport::RemoteTestEnv;

AssetAddress Address(int i, const char* name = "Cfg.txt") {
    return AssetAddress(RemoteTestEnv::Key(i), name);
}

TEST(RemoteConfigUpdaterRun, EmptyAddressListCompletesAtOnce) {
    RemoteTestEnv t(1);
    ASSERT_TRUE(t.inited());
    int done = 0;
    RemoteConfigUpdater updater(4, [&] { ++done; });
    // With the network usable, the wait routine passes straight through to completion within this
    // call, so no frame is stepped before the checks.
    updater.UpdateRemoteConfigs({});
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(updater.IsUpdating());
}

TEST(RemoteConfigUpdaterRun, TwoAddressesOfOneBundleDownloadItOnce) {
    RemoteTestEnv t(1);
    ASSERT_TRUE(t.inited());
    int done = 0;
    RemoteConfigUpdater updater(4, [&] { ++done; });
    // Two asset names but one bundle key, so a single request is expected.
    updater.UpdateRemoteConfigs({Address(0, "A.txt"), Address(0, "B.txt")});
    EXPECT_TRUE(updater.IsUpdating());
    ASSERT_TRUE(t.StepUntil([&] { return done > 0; }));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(t.server().Requests(RemoteTestEnv::Key(0)), 1);
    EXPECT_FALSE(updater.IsUpdating());
}

TEST(RemoteConfigUpdaterRetry, FailedKeyIsRetriedUntilItSucceedsThenOneCallback) {
    RemoteTestEnv t(3);
    ASSERT_TRUE(t.inited());
    // The first two requests for this key are answered with status 503 and the third succeeds.
    t.server().FailWith(RemoteTestEnv::Key(1), 503, 2);
    int done = 0;
    RemoteConfigUpdater updater(4, [&] { ++done; });
    updater.UpdateRemoteConfigs({Address(0), Address(1), Address(2)});
    ASSERT_TRUE(t.StepUntil([&] { return done > 0; }));
    // Steps on after the first callback, so that a second one would show up in the count.
    for (int i = 0; i < 10; ++i)
        t.env().player().Step(1.0 / 60.0);
    EXPECT_EQ(done, 1);
    // Three attempts: all three keys, then the failed one, then it again.
    EXPECT_EQ(t.server().Requests(RemoteTestEnv::Key(0)), 1);
    EXPECT_EQ(t.server().Requests(RemoteTestEnv::Key(1)), 3);
    EXPECT_EQ(t.server().Requests(RemoteTestEnv::Key(2)), 1);
    EXPECT_FALSE(updater.IsUpdating());
}

TEST(RemoteConfigUpdaterNetwork, WaitsForTheNetworkBeforeAnAttempt) {
    RemoteTestEnv t(1);
    ASSERT_TRUE(t.inited());
    engine::Seam<engine::NetworkReachability::State>::Get().fixed =
        engine::NetworkReachabilityKind::NotReachable;
    int done = 0;
    RemoteConfigUpdater updater(4, [&] { ++done; });
    updater.UpdateRemoteConfigs({Address(0)});
    // 300 steps of 1/60 second are five seconds, longer than two of the 2-second waits, so the
    // routine has looked at the network again and still sent nothing.
    for (int i = 0; i < 300; ++i)
        t.env().player().Step(1.0 / 60.0);
    EXPECT_EQ(t.server().bundleRequests(), 0);
    EXPECT_TRUE(updater.IsUpdating());
    engine::Seam<engine::NetworkReachability::State>::Get().fixed =
        engine::NetworkReachabilityKind::ReachableViaLocalAreaNetwork;
    // No new call is needed: the waiting routine notices the network at its next look and starts
    // the download.
    ASSERT_TRUE(t.StepUntil([&] { return done > 0; }));
    EXPECT_EQ(t.server().bundleRequests(), 1);
}

} // namespace
} // namespace game
