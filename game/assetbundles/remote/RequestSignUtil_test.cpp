/*
 * Checks the signing text, the members added to a request, the handling of a malformed secret and
 * the settings asset itself. The fixture puts made-up values into the seam's State before each
 * test and resets it afterwards, so those tests do not depend on the asset. The last test stands
 * outside the fixture, because it has to read the real settings.
 */
#include <nlohmann/json.hpp>

#include "game/assetbundles/remote/RequestSignUtil.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/system/Aes.h"
#include "engine/system/Base64.h"

namespace game {
namespace {

// These have the required form: the key is 6 + 10 + 26 + 3 = 45 characters, and each secret is 3 +
// 10 + 3 = 16.
RequestSignUtil::Values Secrets() {
    return {"ApiKey0123456789abcdefghijklmnopqrstuvwxyzABC", "Key0123456789abc", "Ivv0123456789abc",
            "https://backend.example"};
}

std::span<const uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

class RequestSignUtilTest : public ::testing::Test {
protected:
    RequestSignUtilTest() {
        // The reset comes first, since values already made by an earlier test would be used in
        // place of the given ones.
        engine::Seam<RequestSignUtil::State>::Reset();
        engine::Seam<RequestSignUtil::State>::Get().given = Secrets();
    }
    ~RequestSignUtilTest() override { engine::Seam<RequestSignUtil::State>::Reset(); }
};

TEST_F(RequestSignUtilTest, SignedTextJoinsPathKeyTimestampAndApplication) {
    const std::string path = RequestSignUtil::RequestPath("https://backend.example/a/b");
    EXPECT_EQ(path, "/a/b");
    EXPECT_EQ(RequestSignUtil::SignedText(path, 100, "x.y"),
              "requestPath=/a/b&&apiKey=" + Secrets().apiKey + "&&timestamp=100&&pname=x.y");
}

TEST_F(RequestSignUtilTest, SignatureIsBase64OfAesCbcOfTheSignedText) {
    nlohmann::ordered_json request;
    request["env"] = 1;
    request["param"] = "[]";
    request["pname"] = "x.y";
    RequestSignUtil::CreateSignatureHash(request, "https://backend.example/qel/up?x=1", 12345, "x.y");
    // Members come after the request's own, in this order; the key itself is never sent.
    EXPECT_EQ(request.dump().find("\"timestamp\":12345,\"requestPath\":\"/qel/up?x=1\",\"signature\":\""),
              request.dump().find("\"timestamp\""));
    EXPECT_EQ(request.dump().find(Secrets().apiKey), std::string::npos);
    const auto cipher = engine::Base64::Decode(request["signature"].get<std::string>());
    ASSERT_TRUE(cipher);
    // CBC output with padding is a whole number of 16-byte blocks.
    EXPECT_EQ(cipher->size() % 16, 0u);
    // Decrypting with the same key and vector must give back the exact signed text, which proves
    // both the input and the roles of the two secrets.
    const auto plain =
        engine::Aes::DecryptCbc(*cipher, Bytes(Secrets().apiSecret1), Bytes(Secrets().apiSecret2));
    ASSERT_TRUE(plain);
    EXPECT_EQ(std::string(plain->begin(), plain->end()),
              RequestSignUtil::SignedText("/qel/up?x=1", 12345, "x.y"));
}

TEST_F(RequestSignUtilTest, MalformedSecretIsDroppedAndNamedButNeverLogged) {
    RequestSignUtil::Values bad = Secrets();
    // Fourteen characters with punctuation, so it breaks both the length rule and the
    // letters-and-digits rule.
    bad.apiSecret1 = "short-and-bad!";
    engine::Seam<RequestSignUtil::State>::Reset();
    engine::Seam<RequestSignUtil::State>::Get().given = bad;
    testsupport::LogCapture log;
    // This first use triggers the checks, so the log capture has to exist before it.
    EXPECT_TRUE(RequestSignUtil::Encrypt("anything").empty());
    EXPECT_TRUE(log.Contains("apiSecret1"));
    EXPECT_FALSE(log.Contains("short-and-bad!"));
    EXPECT_FALSE(log.Contains(bad.apiKey));
}

TEST(RequestSignUtilSettings, ShippedSettingsHaveTheirForm) {
    engine::Seam<RequestSignUtil::State>::Reset();
    // Resources is reset as well, so that the asset is looked up from a fresh state.
    engine::Seam<engine::Resources::State>::Reset();
    testsupport::LogCapture log;
    EXPECT_EQ(RequestSignUtil::apiKey().size(), 45u);
    EXPECT_EQ(RequestSignUtil::apiSecret1().size(), 16u);
    EXPECT_EQ(RequestSignUtil::apiSecret2().size(), 16u);
    EXPECT_FALSE(RequestSignUtil::baseUrl().empty());
    EXPECT_EQ(log.Errors(), 0);
    engine::Seam<RequestSignUtil::State>::Reset();
    engine::Seam<engine::Resources::State>::Reset();
}

} // namespace
} // namespace game
