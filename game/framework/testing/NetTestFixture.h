// For the network tests: the device fixture, plus a loopback server the test fills with routes
// and known backend and network settings, all forgotten afterwards.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Seam.h"
#include "engine/net/CertificatePolicy.h"
#include "engine/net/testing/TestFrames.h"
#include "engine/net/testing/TestHttpServer.h"
#include "engine/system/Base64.h"
#include "game/framework/net/BackendEndpoints.h"
#include "game/framework/net/FileDownloader.h"
#include "game/framework/net/HttpUtil.h"
#include "game/framework/net/NetWorkSettings.h"
#include "game/framework/testing/DeviceTestFixture.h"
#include "game/framework/testing/Forget.h"

namespace game {

class NetTestFixture : public DeviceTestFixture {
protected:
    static constexpr const char* kBodyKey = "K3yOfTwentyChars0123";

    NetTestFixture() {
        ResetNet();
        engine::Seam<BackendEndpoints::State>::Get().values = std::make_unique<BackendEndpoints::Values>(
            BackendEndpoints::Values{"http://127.0.0.1:1", kBodyKey});
        engine::Seam<NetWorkSettings::State>::Get().settings =
            std::make_unique<NetWorkSettings>(NetWorkSettings{});
        sdk::AndroidPluginUtil::SetConfig({.answersAdvertisingId = false});
    }
    ~NetTestFixture() override {
        server_.Stop();
        ResetNet();
    }
    static void ResetNet() {
        engine::Seam<BackendEndpoints::State>::Reset();
        engine::Seam<NetWorkSettings::State>::Reset();
        testsupport::Forget<HttpUtil>();
        engine::Seam<FileDownloader::State>::Reset();
        engine::Seam<engine::CertificatePolicy::State>::Reset();
    }
    bool StepUntil(const std::function<bool()>& done) { return engine::TestFrames::StepUntil(player_, done); }

    // The body as the backend reads it: Base64, then XOR with the body key.
    static std::string Decode(const std::string& body) {
        const auto bytes = engine::Base64::Decode(body);
        if (!bytes) return "<not base64>";
        std::string out(bytes->begin(), bytes->end());
        const std::string key = kBodyKey;
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = static_cast<char>(out[i] ^ key[i % key.size()]);
        return out;
    }

    engine::TestHttpServer server_;
};

} // namespace game
