/*
 * Drives the bridge against a simulated phone whose plugin, permission and advertising id are set
 * by the tests, then compares the answers and the recorded plugin calls. The advertising-id tests
 * step the player, because the answer is not delivered inside the request.
 */
#include "game/framework/device/AndroidBridge.h"

#include "game/framework/testing/DeviceTestFixture.h"

namespace game {
namespace {

using AndroidBridgeTest = DeviceTestFixture;

TEST_F(AndroidBridgeTest, PluginCallsReachThePluginClass) {
    // Only the country code is set, so the true expected for Android 13 comes from the phone's
    // defaults.
    Phone({.mcc = "310"});
    EXPECT_EQ(AndroidBridge::GetMcc(), "310");
    AndroidBridge::DoVibrator(40, 128);
    EXPECT_TRUE(AndroidBridge::IsAndroid13OrNewer());
    // The exact list also shows that binding the plugin class adds no entry of its own.
    EXPECT_EQ(sdk::AndroidPluginUtil::Calls(),
              (std::vector<std::string>{"GetMcc()", "setVibrator(40,128)", "IsAndroid13OrNewer()"}));
}

TEST_F(AndroidBridgeTest, WithoutThePluginClassEveryCallFallsBack) {
    // The phone is given a country code and a new Android version so that the fallback answers
    // cannot be mistaken for its real ones.
    Phone({.available = false, .mcc = "310", .android13OrNewer = true});
    Permission(sdk::PermissionStatus::Denied);
    EXPECT_EQ(AndroidBridge::GetMcc(), "");
    AndroidBridge::DoVibrator(40, 128);
    EXPECT_FALSE(AndroidBridge::IsAndroid13OrNewer());
    // True despite the denied permission, since the version check answers false without the
    // plugin.
    EXPECT_TRUE(AndroidBridge::CheckHasNotificationPermission());
    bool answered = false;
    AndroidBridge::DoRequestAdvertisingId([&](const std::string&) { answered = true; });
    // Gives a late answer three frames to arrive before its absence is checked.
    player_.StepFrames(3);
    EXPECT_FALSE(answered);
}

TEST_F(AndroidBridgeTest, NotificationPermissionCountsFromAndroid13On) {
    // Before Android 13 the permission does not matter; from 13 on only Allowed gives true, so
    // NotDetermined counts like Denied.
    struct Case {
        bool android13;
        sdk::PermissionStatus permission;
        bool expected;
    } const cases[] = {
        {false, sdk::PermissionStatus::Denied, true},         {false, sdk::PermissionStatus::Allowed, true},
        {true, sdk::PermissionStatus::Allowed, true},         {true, sdk::PermissionStatus::Denied, false},
        {true, sdk::PermissionStatus::NotDetermined, false},
    };
    for (const Case& c : cases) {
        Phone({.android13OrNewer = c.android13});
        Permission(c.permission);
        const std::string name = sdk::PermissionStatusName(c.permission);
        EXPECT_EQ(AndroidBridge::CheckHasNotificationPermission(), c.expected) << c.android13 << name;
        // The plain check ignores the Android version: for an old phone with Denied it is false
        // where the check above is true.
        EXPECT_EQ(AndroidBridge::CheckNotifyIsAllowed(), c.permission == sdk::PermissionStatus::Allowed);
    }
}

TEST_F(AndroidBridgeTest, AdvertisingIdArrivesLaterOnTheMainThread) {
    Phone({.advertisingId = "ad-1"});
    std::vector<std::string> answers;
    AndroidBridge::DoRequestAdvertisingId([&](const std::string& id) { answers.push_back(id); });
    // Still empty here, which shows that the callback does not run within the request; one step
    // then delivers it.
    EXPECT_TRUE(answers.empty());
    player_.Step(1.0 / 60.0);
    EXPECT_EQ(answers, std::vector<std::string>{"ad-1"});
    EXPECT_EQ(sdk::AndroidPluginUtil::Calls(),
              (std::vector<std::string>{"new AdvertisingIdFetcher()", "requestAdvertisingId()"}));
}

} // namespace
} // namespace game
