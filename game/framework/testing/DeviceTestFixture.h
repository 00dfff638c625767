// For the device tests: an empty store on disk, a player for main-thread answers, a stand-in phone
// configured by the test, and every device record forgotten before and after.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/device/AndroidBridge.h"
#include "game/framework/device/DeviceInfo.h"
#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/framework/device/UserIdInfo.h"
#include "sdk/android/AndroidPluginUtil.h"
#include "sdk/notify/NotificationService.h"

namespace game {

class DeviceTestFixture : public ::testing::Test {
protected:
    DeviceTestFixture() { ResetAll(); }
    ~DeviceTestFixture() override {
        ResetAll();
        engine::Seam<engine::Application::State>::Reset();
        engine::Seam<engine::Screen::State>::Reset();
        engine::Seam<engine::Screen::State>::Reset();
    }
    static void ResetAll() {
        engine::Seam<sdk::AndroidPluginUtil::State>::Reset();
        engine::Seam<sdk::NotificationService::State>::Reset();
        engine::Seam<AndroidBridge::State>::Reset();
        engine::Seam<DeviceInfo::State>::Reset();
        engine::Seam<UserIdInfo::State>::Reset();
        engine::Seam<PrivacyPolicyMgr::State>::Reset();
        engine::Seam<AppEventHub::State>::Reset();
    }
    // The stand-in phone answers as configured; forgets what the bridge bound before.
    static void Phone(sdk::AndroidPluginConfig config) {
        sdk::AndroidPluginUtil::SetConfig(std::move(config));
        engine::Seam<AndroidBridge::State>::Reset();
    }
    // The phone's permission to post notifications.
    static void Permission(sdk::PermissionStatus status) {
        sdk::NotificationService::SetConfig({.permission = status});
    }
    // A new process on the same store: nothing held in memory survives, the store is reopened.
    static void Restart() {
        ResetAll();
        engine::PrefsTestFolder::Restart();
    }

    engine::PrefsTestFolder folder_;
    engine::Player player_;
};

} // namespace game
