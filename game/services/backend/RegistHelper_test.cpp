/*
 * Runs sign-ups against a scripted backend, started either directly or by a conversion from the
 * attribution SDK, and checks the posted bodies and the stored user id. StartAttribution wires the
 * SDK's callback to AfConversionMgr, so those tests cover the whole way from conversion to post.
 * NewRun keeps the store but drops the services' memory, which is how the tests tell stored
 * knowledge from remembered knowledge. Posts arrive some frames later, so tests step the player
 * before they count.
 */
#include "game/services/backend/RegistHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/services/backend/AfConversionMgr.h"
#include "game/services/analytics/MgrAppsflyer.h"
#include "game/services/testing/ServicesTestFixture.h"
#include "sdk/attribution/AttributionSdk.h"

namespace game {
namespace {

using nlohmann::json;

class RegistHelperTest : public ServicesTestFixture {
protected:
    RegistHelperTest() { ForgetRun(); }
    ~RegistHelperTest() override { ForgetRun(); }
    // Clears what lives beyond one test object: two singletons, a static flag and the SDK's state.
    // Stored preferences are not touched here.
    static void ForgetRun() {
        testsupport::Forget<AfConversionMgr>();
        testsupport::Forget<MgrAppsflyer>();
        MgrAppsflyer::AppsflyerReady = false;
        engine::Seam<sdk::AttributionSdk::State>::Reset();
    }
    // A new process on the same store, after the last one saved it going to the background.
    void NewRun() {
        player_.StepFrames(3);
        // Saved before the restart, as the next run knows only what the store holds.
        engine::PlayerPrefs::Save();
        ForgetRun();
        Restart();
        ResetServices();
        SetOnline(true);
        PrivacyPolicyMgr::Initialize(); // the start-up reads the consent given in the last run
    }
    // The attribution SDK starts and, some frames later, answers with the conversion.
    void StartAttribution(bool success, std::string data, std::string deviceId) {
        sdk::AttributionSdk::SetConfig({.conversionSuccess = success,
                                        .conversionData = std::move(data),
                                        .deviceId = std::move(deviceId),
                                        .answerFrames = 2});
        MgrAppsflyer::Instance().init();
        MgrAppsflyer::Instance().startSDK(false, [](bool ok, const std::string& id, const std::string& text) {
            AfConversionMgr::Instance().OnAfCallBack(ok, id, text);
        });
        // The answer is set for 2 frames, so 4 frames take it past the callback; the sign-up that
        // follows may need more, which StepUntilSignUps waits for.
        player_.StepFrames(4);
    }
    // The bodies in the order they are read from the backend's record, so index 1 is the second
    // sign-up.
    std::vector<json> SignUps() {
        std::vector<json> out;
        for (const auto& r : backend_.ReceivedAt("/qel/signup"))
            out.push_back(r.data);
        return out;
    }
    bool StepUntilSignUps(size_t n) { return StepUntilReceived("/qel/signup", n); }
};

TEST_F(RegistHelperTest, ConversionLeadsToSignUpAndTheFirstUserIdStaysAcrossRuns) {
    backend_.Answer("/qel/signup", R"({"userId": 12345})");
    RegistHelper::CheckToRegister(RegisterReason::Reboot); // before consent: nothing
    player_.StepFrames(3);
    EXPECT_EQ(backend_.CountAt("/qel/signup"), 0u);

    PrivacyPolicyMgr::AgreePrivacyPolicy();
    RegistHelper::CheckToRegister(RegisterReason::Reboot);
    ASSERT_TRUE(StepUntilSignUps(1));
    // Without a conversion or a device id both members are left out, and the body is an empty
    // object.
    EXPECT_EQ(SignUps()[0], json::object()); // nothing stored yet
    // The reply held a number; it is kept as text.
    EXPECT_EQ(engine::PlayerPrefs::GetString(RegistHelper::KEY_USER_ID), "12345");

    StartAttribution(true, R"({"af_status":"Organic"})", "dev-1");
    // An id is stored by now, yet the conversion still signs up, because only the Reboot reason is
    // stopped by it.
    ASSERT_TRUE(StepUntilSignUps(2));
    EXPECT_EQ(SignUps()[1], json({{"afcon", R"({"af_status":"Organic"})"}, {"apfuid", "dev-1"}}));
    EXPECT_EQ(sdk::AttributionSdk::Calls()[0], "initSDK(key of 22, )"); // the key itself is never shown

    NewRun();
    // Another id is offered from here on, so a replacement would show in the check at the end.
    backend_.Answer("/qel/signup", R"({"userId": "999"})");
    RegistHelper::CheckToRegister(RegisterReason::Reboot); // a user id is stored: no sign-up
    StartAttribution(true, R"({"af_status":"Organic"})", "dev-1"); // unchanged: no sign-up
    player_.StepFrames(3);
    EXPECT_EQ(backend_.CountAt("/qel/signup"), 2u);

    StartAttribution(true, R"({"af_status":"Non-organic"})", ""); // changed: informs the backend
    ASSERT_TRUE(StepUntilSignUps(3));
    // The SDK gave no device id this time; the body still carries the one stored in the first run.
    EXPECT_EQ(SignUps()[2], json({{"afcon", R"({"af_status":"Non-organic"})"}, {"apfuid", "dev-1"}}));
    EXPECT_EQ(engine::PlayerPrefs::GetString(RegistHelper::KEY_USER_ID), "12345"); // never replaced
    EXPECT_EQ(engine::PlayerPrefs::GetString(AfConversionMgr::KEY_AFUID), "dev-1"); // an empty id changes nothing
}

TEST_F(RegistHelperTest, ConversionFailuresOnTwoRunsSignUpOnce) {
    PrivacyPolicyMgr::AgreePrivacyPolicy();
    // With an id in place, a sign-up can come only from the conversion callback.
    engine::PlayerPrefs::SetString(RegistHelper::KEY_USER_ID, "7");
    StartAttribution(false, "network down", "dev-2");
    ASSERT_TRUE(StepUntilSignUps(1));
    // The failure text does not go up as afcon; the device id alone is sent.
    EXPECT_EQ(SignUps()[0], json({{"apfuid", "dev-2"}}));
    NewRun();
    StartAttribution(false, "network down", "dev-2");
    player_.StepFrames(3);
    // The second run met the same failure with the same device id, so the count stays at one.
    EXPECT_EQ(backend_.CountAt("/qel/signup"), 1u);
}

TEST_F(RegistHelperTest, EmptyConversionIsStoredAsEmptyAndSignsUpOnce) {
    PrivacyPolicyMgr::AgreePrivacyPolicy();
    engine::PlayerPrefs::SetString(RegistHelper::KEY_USER_ID, "7");
    AfConversionMgr::Instance().OnAfCallBack(true, "", "");
    ASSERT_TRUE(StepUntilSignUps(1));
    // An empty conversion goes up as the word "empty", which gives the next callback something to
    // compare with.
    EXPECT_EQ(SignUps()[0], json({{"afcon", "empty"}}));
    EXPECT_EQ(engine::PlayerPrefs::GetString(AfConversionMgr::KEY_CONVERSION), "empty");
    // The same empty answer again counts as unchanged and posts nothing.
    AfConversionMgr::Instance().OnAfCallBack(true, "", "");
    player_.StepFrames(3);
    EXPECT_EQ(backend_.CountAt("/qel/signup"), 1u);
}

TEST_F(RegistHelperTest, RepliesWithoutAUsableIdStoreNothingSoTheNextStartSignsUpAgain) {
    PrivacyPolicyMgr::AgreePrivacyPolicy();
    // Valid JSON with 100000 nested lists. Writing it out as text would recurse that deep, so the
    // reply must be refused by its type before any dump.
    const std::string deep = R"({"userId": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // The last two ids are texts that are too long: 129 bytes, one above the limit, and 20 MiB.
    const std::string replies[] = {R"({"userId": ""})", R"({"userId": null})", R"({"other": 1})", "[1]", "not json", "",
                                   R"({"userId": {"id": "u-9"}})", R"({"userId": ["u-9"]})", deep,
                                   R"({"userId": ")" + std::string(RegistHelper::MAX_USER_ID_BYTES + 1, 'u') + "\"}",
                                   R"({"userId": ")" + std::string(20u << 20, 'u') + "\"}"};
    size_t posts = 0;
    for (const std::string& reply : replies) {
        backend_.Answer("/qel/signup", reply);
        // Each pass also proves the one before it: had a reply stored an id, this start would not
        // post and the wait below would fail.
        RegistHelper::CheckToRegister(RegisterReason::Reboot);
        // The message is cut to 40 characters, as some replies are huge.
        ASSERT_TRUE(StepUntilSignUps(++posts)) << reply.substr(0, 40);
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(RegistHelper::KEY_USER_ID)) << reply.substr(0, 40);
    }
    // A failing backend stores nothing either.
    backend_.Fail("/qel/signup", 500);
    RegistHelper::CheckToRegister(RegisterReason::Reboot);
    ASSERT_TRUE(StepUntilSignUps(++posts));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(RegistHelper::KEY_USER_ID));
    // After all the refusals a good id is still taken, so no earlier reply has blocked the
    // sign-up.
    backend_.Answer("/qel/signup", R"({"userId": "u-1"})");
    RegistHelper::CheckToRegister(RegisterReason::Reboot);
    ASSERT_TRUE(StepUntilSignUps(++posts));
    EXPECT_EQ(engine::PlayerPrefs::GetString(RegistHelper::KEY_USER_ID), "u-1");
}

// A conversion text holding a byte that is not UTF-8 is stored before the sign-up runs, so it threw
// at every later sign-up; it goes up with the byte replaced, and the sign-up goes on.
TEST_F(RegistHelperTest, AConversionWithAnOddByteStillSignsUp) {
    PrivacyPolicyMgr::AgreePrivacyPolicy();
    backend_.Answer("/qel/signup", R"({"userId": "u-2"})");
    // 0xFF occurs nowhere in UTF-8, and 0xE9 announces three bytes but is followed by a quote, so
    // both texts are invalid.
    EXPECT_NO_THROW(AfConversionMgr::Instance().OnAfCallBack(true, "dev-\xFF", "{\"campaign\":\"caf\xE9\"}"));
    ASSERT_TRUE(StepUntilSignUps(1));
    // Each bad byte has become EF BF BD, the UTF-8 form of the replacement character U+FFFD; the
    // rest is unchanged.
    EXPECT_EQ(SignUps()[0], json({{"afcon", "{\"campaign\":\"caf\xEF\xBF\xBD\"}"}, {"apfuid", "dev-\xEF\xBF\xBD"}}));
    EXPECT_EQ(engine::PlayerPrefs::GetString(RegistHelper::KEY_USER_ID), "u-2");
    // The next start signs up again with the same stored text, and does not throw either.
    NewRun();
    // With the id still stored, a start would return before building the body, and the stored text
    // would not be tried again.
    engine::PlayerPrefs::DeleteKey(RegistHelper::KEY_USER_ID);
    EXPECT_NO_THROW(RegistHelper::CheckToRegister(RegisterReason::Reboot));
    ASSERT_TRUE(StepUntilSignUps(2));
}

} // namespace
} // namespace game
