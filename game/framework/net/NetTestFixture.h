// For the network tests: a loopback server the test fills with routes, an empty store, a player
// to step, known backend settings and a stand-in phone, all forgotten afterwards.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Player.h"
#include "engine/net/CertificatePolicy.h"
#include "engine/net/testing/TestFrames.h"
#include "engine/net/testing/TestHttpServer.h"
#include "engine/prefs/PrefsTestFolder.h"
#include "engine/system/Base64.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/device/AndroidBridge.h"
#include "game/framework/device/DeviceInfo.h"
#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/framework/device/UserIdInfo.h"
#include "game/framework/net/BackendEndpoints.h"
#include "game/framework/net/FileDownloader.h"
#include "game/framework/net/HttpUtil.h"
#include "game/framework/net/NetWorkSettings.h"
#include "sdk/android/AndroidPluginUtil.h"

namespace game {

class NetTestFixture : public ::testing::Test {
protected:
    // Given to BackendEndpoints and used again by Decode, so both sides of a test work with the
    // same key.
    static constexpr const char* kBodyKey = "K3yOfTwentyChars0123";

    // Clears first, because an earlier test may have left shared state behind, and only then puts
    // the known values in place; the other way round ResetAll would wipe them. The endpoint is a
    // loopback address, so a request to it stays on the machine.
    NetTestFixture() {
        ResetAll();
        BackendEndpoints::SetForTests(BackendEndpoints::Values{"http://127.0.0.1:1", kBodyKey});
        NetWorkSettings::SetForTests(NetWorkSettings{});
        sdk::AndroidPluginUtil::SetConfig({.answersAdvertisingId = false});
    }
    // Runs while the members still exist: the server stops before the shared state it may work
    // with is dropped.
    ~NetTestFixture() override {
        server_.Stop();
        ResetAll();
    }
    static void ResetAll() {
        sdk::AndroidPluginUtil::ResetForTests();
        AndroidBridge::ResetForTests();
        DeviceInfo::ResetForTests();
        UserIdInfo::ResetForTests();
        PrivacyPolicyMgr::ResetForTests();
        AppEventHub::ResetForTests();
        BackendEndpoints::ResetForTests();
        NetWorkSettings::ResetForTests();
        HttpUtil::ResetForTests();
        FileDownloader::ResetForTests();
        engine::CertificatePolicy::ResetForTests();
    }
    bool StepUntil(const std::function<bool()>& done) { return engine::TestFrames::StepUntil(player_, done); }

    // The body as the backend reads it: Base64, then XOR with the body key.
    static std::string Decode(const std::string& body) {
        // A body that is not Base64 becomes a marker text, so the mismatch is readable in the
        // failed expectation.
        const auto bytes = engine::Base64::Decode(body);
        if (!bytes) return "<not base64>";
        std::string out(bytes->begin(), bytes->end());
        const std::string key = kBodyKey;
        // The key repeats over the body: it has 20 characters, so byte 20 meets key[0] again. XOR
        // undoes itself, so this loop would also encode.
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = static_cast<char>(out[i] ^ key[i % key.size()]);
        return out;
    }

    // Destroyed in reverse order: the server goes first and the folder last.
    engine::PrefsTestFolder folder_;
    engine::Player player_;
    engine::TestHttpServer server_;
};

} // namespace game
