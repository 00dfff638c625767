#include "game/framework/device/AndroidBridge.h"

#include "game/framework/testing/DeviceTestFixture.h"

namespace game {
namespace {

using AndroidBridgeTest = DeviceTestFixture;

TEST_F(AndroidBridgeTest, PluginCallsReachThePluginClass) {
    Phone({.mcc = "310"});
    EXPECT_EQ(AndroidBridge::GetMcc(), "310");
    AndroidBridge::DoVibrator(40, 128);
    EXPECT_TRUE(AndroidBridge::IsAndroid13OrNewer());
    EXPECT_EQ(sdk::AndroidPluginUtil::Calls(),
              (std::vector<std::string>{"GetMcc()", "setVibrator(40,128)", "IsAndroid13OrNewer()"}));
}

TEST_F(AndroidBridgeTest, WithoutThePluginClassEveryCallFallsBack) {
    Phone({.available = false, .mcc = "310", .android13OrNewer = true, .notificationPermission = "Denied"});
    EXPECT_EQ(AndroidBridge::GetMcc(), "");
    AndroidBridge::DoVibrator(40, 128);
    EXPECT_FALSE(AndroidBridge::IsAndroid13OrNewer());
    EXPECT_TRUE(AndroidBridge::CheckHasNotificationPermission());
    bool answered = false;
    AndroidBridge::DoRequestAdvertisingId([&](const std::string&) { answered = true; });
    player_.StepFrames(3);
    EXPECT_FALSE(answered);
}

TEST_F(AndroidBridgeTest, NotificationPermissionCountsFromAndroid13On) {
    struct Case {
        bool android13;
        std::string permission;
        bool expected;
    } const cases[] = {
        {false, "Denied", true}, {false, "Allowed", true},       {true, "Allowed", true},
        {true, "Denied", false}, {true, "NotDetermined", false},
    };
    for (const Case& c : cases) {
        Phone({.android13OrNewer = c.android13, .notificationPermission = c.permission});
        EXPECT_EQ(AndroidBridge::CheckHasNotificationPermission(), c.expected) << c.android13 << c.permission;
        EXPECT_EQ(AndroidBridge::CheckNotifyIsAllowed(), c.permission == "Allowed");
    }
}

TEST_F(AndroidBridgeTest, AdvertisingIdArrivesLaterOnTheMainThread) {
    Phone({.advertisingId = "ad-1"});
    std::vector<std::string> answers;
    AndroidBridge::DoRequestAdvertisingId([&](const std::string& id) { answers.push_back(id); });
    EXPECT_TRUE(answers.empty());
    player_.Step(1.0 / 60.0);
    EXPECT_EQ(answers, std::vector<std::string>{"ad-1"});
    EXPECT_EQ(sdk::AndroidPluginUtil::Calls(),
              (std::vector<std::string>{"new AdvertisingIdFetcher()", "requestAdvertisingId()"}));
}

} // namespace
} // namespace game
