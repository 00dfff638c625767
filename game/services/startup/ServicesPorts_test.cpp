/*
 * Drives the ports as the shell and the game would and checks what comes out at the far ends: the
 * posts received by a test backend and the calls recorded by the fake SDKs. Each test sets the
 * privacy answers and the SDKs' behaviour first, then calls a port, then steps frames until the
 * answers have arrived. The fixture clears the services' shared state before and after each test,
 * because much of it is static and would leak into the next one. The cases cover a first start,
 * batched events, withdrawn collection and the ways the consent form can end.
 */
#include "game/services/startup/ServicesPorts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/coreplay/model/CoreplayPorts.h"
#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/framework/testing/BindFake.h"
#include "game/framework/testing/Forget.h"
#include "game/meta/assets/MetaPorts.h"
#include "game/services/backend/AfConversionMgr.h"
#include "game/services/analytics/MgrAppsflyer.h"
#include "game/services/analytics/MgrFacebook.h"
#include "game/services/analytics/MgrFirebase.h"
#include "game/services/backend/CrashReporter.h"
#include "game/services/backend/MgrRemoteConfig.h"
#include "game/services/backend/RegistHelper.h"
#include "game/services/testing/ServicesTestFixture.h"
#include "game/shell/ads/AdDealHook.h"
#include "game/shell/events/ShellPorts.h"
#include "engine/log/testing/LogCapture.h"
#include "game/services/ads/MgrADPro.h"
#include "game/services/ads/MgrMediation.h"
#include "game/services/startup/MgrUMP.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/bidding/HeaderBiddingSdk.h"
#include "sdk/consent/ConsentForm.h"
#include "sdk/mediation/MediationSdk.h"
#include "sdk/attribution/AttributionSdk.h"
#include "sdk/social/SocialSdk.h"

namespace game {
namespace {

using nlohmann::json;
using Names = std::vector<std::string>;

// Binds the real port classes for the shell, the level and the meta analytics. The notification
// and ad policy ports aren't bound here, so these tests don't cover their forwarding.
class ServicesPortsTest : public ServicesTestFixture {
protected:
    // Old state is forgotten before the ports are bound, so a test starts clean even if something
    // that ran earlier in the process left services behind.
    ServicesPortsTest() {
        ForgetRun();
        engine::Log::SetConsoleEnabled(false);
        PrivacyPolicyMgr::Initialize();
        BindPorts();
    }
    // Unbinds first, so that no port still leads to the services while their state is being
    // cleared.
    ~ServicesPortsTest() override {
        UnbindPorts();
        ForgetRun();
        engine::Log::SetConsoleEnabled(true);
    }
    // Pairs each port with its real implementation; a port added here needs its Reset in
    // UnbindPorts too.
    static void BindPorts() {
        testsupport::BindFake<ServicesPort, ShellServices>();
        testsupport::BindFake<LevelAnalyticsPort, LevelAnalytics>();
        testsupport::BindFake<MetaAnalyticsPort, MetaAnalytics>();
    }
    // Has to bear being called twice in one test, since a test may unbind midway and the
    // destructor then does it again.
    static void UnbindPorts() {
        engine::Seam<ServicesPort>::Reset();
        engine::Seam<LevelAnalyticsPort>::Reset();
        engine::Seam<MetaAnalyticsPort>::Reset();
    }
    // Clears the singletons, the static ready flags and the fake SDKs' recorded calls. A ready
    // flag left true or a call list left filled would make later expectations pass or fail for the
    // wrong reason, as several tests look at the first call or at exact lists.
    static void ForgetRun() {
        testsupport::Forget<CrashReporter>();
        testsupport::Forget<AfConversionMgr>();
        testsupport::Forget<MgrAppsflyer>();
        MgrFirebase::FirebaseReady = false;
        MgrFacebook::FacebookReady = false;
        MgrFacebook::inner_user_deny = false;
        MgrAppsflyer::AppsflyerReady = false;
        engine::Seam<sdk::AnalyticsSdk::State>::Reset();
        engine::Seam<sdk::AttributionSdk::State>::Reset();
        engine::Seam<sdk::SocialSdk::State>::Reset();
        engine::Seam<MgrRemoteConfig::State>::Reset();
        MgrADPro::DestroySelf();
        MgrMediation::DestroySelf();
        MgrLevelPlay::DestroySelf();
        MgrUMP::DestroySelf();
        engine::Seam<sdk::ConsentForm::State>::Reset();
        engine::Seam<sdk::MediationSdk::State>::Reset();
        engine::Seam<sdk::HeaderBiddingSdk::State>::Reset();
    }
    // Gives the position of the first match, or calls.size() when there is none. So an index equal
    // to the size means "not called" and one below it means "called": in {"a", "b"}, "b" gives 1
    // and "c" gives 2.
    static size_t IndexOf(const std::vector<std::string>& calls, const std::string& call) {
        return static_cast<size_t>(std::find(calls.begin(), calls.end(), call) - calls.begin());
    }
    // Collects just the data member of the posts to one path, in the order in which the backend
    // recorded them.
    std::vector<json> Data(const std::string& path) {
        std::vector<json> out;
        for (const auto& r : backend_.ReceivedAt(path))
            out.push_back(r.data);
        return out;
    }
};

// The welcome popup's Play on a first start, then a move to the background and back.
TEST_F(ServicesPortsTest, TheShellsCallsReachTheServicesInTheOrderOfAFirstStart) {
    ServicesPort& services = engine::Seam<ServicesPort>::Get();
    services.InitializeCrashReporter();
    services.InitRemoteConfig();
    // Set before the SDKs start, so the fake already knows its answer: a successful conversion for
    // device af-1, two frames after it is asked.
    sdk::AttributionSdk::SetConfig(
        {.conversionSuccess = true, .conversionData = R"({"af_status":"Organic"})", .deviceId = "af-1", .answerFrames = 2});
    // Before consent nothing goes up.
    services.CheckToRegisterOnStart();
    AdDealHook::BeginDeal();
    // Steps some frames so that a post sent too early would have a chance to show up; the two
    // counts of zero would prove little without them.
    player_.StepFrames(3);
    EXPECT_EQ(backend_.CountAt("/qel/signup"), 0u);
    EXPECT_EQ(backend_.CountAt("/qel/appconfig"), 0u);

    // The policy and the data collection are two separate agreements, and this test gives both
    // before it starts the SDKs.
    PrivacyPolicyMgr::AgreePrivacyPolicy();
    PrivacyPolicyMgr::AgreeCollectData();
    services.CheckToRegisterOnStart();
    // The port takes a refusal, so the agreement is negated: agreed gives false here.
    services.InitSDK(!PrivacyPolicyMgr::IsAgreeCollectData());
    services.LogCoolStart();
    services.TryResendCache();
    ASSERT_TRUE(StepUntilReceived("/qel/signup", 2));
    // The first sign-up knows no conversion yet; the conversion's answer signs up again with it. The
    // two posts may be in flight at once, so they can reach the backend in either order.
    std::vector<json> signups = Data("/qel/signup");
    // Sorts by the number of members to make the comparison independent of arrival: the empty
    // object has 0 and the one with afcon and apfuid has 2, so the empty one comes first.
    std::sort(signups.begin(), signups.end(), [](const json& a, const json& b) { return a.size() < b.size(); });
    EXPECT_EQ(signups, std::vector<json>({json::object(),
                                          json{{"afcon", R"({"af_status":"Organic"})"}, {"apfuid", "af-1"}}}));
    EXPECT_TRUE(MgrFirebase::FirebaseReady && MgrFacebook::FacebookReady && MgrAppsflyer::AppsflyerReady);
    EXPECT_EQ(sdk::AnalyticsSdk::Calls().front(), "SetAnalyticsCollectionEnabled(true)");
    EXPECT_EQ(sdk::AttributionSdk::Calls().at(2), "enableTCFDataCollection(true)");

    // The first banner try after consent fetches the configuration.
    AdDealHook::BeginDeal();
    ASSERT_TRUE(StepUntilReceived("/qel/appconfig", 1));

    // The cool start was logged earlier and is still expected in the upload, so the names come out
    // as C_S and then E_T_B, in the order of logging.
    services.LogExitToBack(42);
    services.SendCacheEventToServer();
    ASSERT_TRUE(StepUntilReceived("/qel/dots", 1));
    EXPECT_EQ(backend_.EventNames(), Names({"C_S", "E_T_B"}));
    EXPECT_EQ(backend_.Events().back()["parameters"], json::parse(R"([{"name":"GameTime","value":42}])"));
    services.LogHotStart();
    services.LogRatePopShow(7, 4);
    // The two events logged since the upload are still waiting in the cache, and nothing has sent
    // them yet.
    EXPECT_EQ(EventSender::CachedCount(), 2u);

    // The crash reporter listens from its start: the remote configuration's check errors are its.
    std::vector<std::string> crashes;
    // Gathers the text of each crash post, because other reports may have arrived too and only the
    // presence of one is checked.
    for (const json& r : Data("/qel/crash"))
        crashes.push_back(r["C"]);
    EXPECT_NE(std::find(crashes.begin(), crashes.end(), "[RemoteConfig]: Error in ParseResponseConfigForNotify"),
              crashes.end());
}

// Sends one event through each of five port methods with a different level in those that take one,
// so a mixed-up forward would show in the parameters. The order of the names must follow the order
// of the calls.
TEST_F(ServicesPortsTest, TheMetaAndPuzzlePortsLogTheirBatchedEvents) {
    PrivacyPolicyMgr::AgreePrivacyPolicy();
    engine::Seam<MetaAnalyticsPort>::Get().LogGoldBoxOpen(9, "ad");
    engine::Seam<MetaAnalyticsPort>::Get().LogUnlockThemeByLevel(10, 30026, "change", 30025);
    engine::Seam<MetaAnalyticsPort>::Get().LogUnlockThemeByCoin(11, 30031);
    engine::Seam<LevelAnalyticsPort>::Get().LogSpecialRecommendPopShow(13, "skip");
    engine::Seam<ServicesPort>::Get().LogHotStart();
    // Nothing here calls SendCacheEventToServer, so the upload has to come from the logging itself
    // or from the frames being stepped.
    ASSERT_TRUE(StepUntilReceived("/qel/dots", 1));
    EXPECT_EQ(backend_.EventNames(), Names({"C_N_L", "T_U_L", "T_U_C", "S_E_P", "H_S"}));
    const std::vector<json> events = backend_.Events();
    EXPECT_EQ(events[0]["parameters"], json::parse(R"([{"name":"level","value":9},{"name":"opt","value":"ad"}])"));
    EXPECT_EQ(events[1]["parameters"], json::parse(R"([{"name":"level","value":10},{"name":"id","value":30026},)"
                                                   R"({"name":"opt","value":"change"},{"name":"pre","value":30025}])"));
    EXPECT_EQ(events[2]["parameters"], json::parse(R"([{"name":"level","value":11},{"name":"id","value":30031}])"));
    EXPECT_EQ(events[3]["parameters"], json::parse(R"([{"name":"level","value":13},{"name":"opt","value":"skip"}])"));

    // With the ports unbound the calls report nowhere.
    UnbindPorts();
    engine::Seam<MetaAnalyticsPort>::Get().LogGoldBoxOpen(9, "noad");
    engine::Seam<ServicesPort>::Get().LogCoolStart();
    // Zero shows two things at once: the five earlier events have left the cache, and the two
    // calls after unbinding added none.
    EXPECT_EQ(EventSender::CachedCount(), 0u);
}

TEST_F(ServicesPortsTest, WithdrawnCollectionReachesEverySdkAtOnce) {
    PrivacyPolicyMgr::AgreePrivacyPolicy();
    PrivacyPolicyMgr::AgreeCollectData();
    sdk::AttributionSdk::SetConfig({.answersConversion = false});
    engine::Seam<ServicesPort>::Get().InitSDK(false);
    // Gives the started SDKs a few frames before the consent is withdrawn, so the withdrawal meets
    // a running game.
    player_.StepFrames(5);
    PrivacyPolicyMgr::DisagreeCollectData();
    // The three lengths are taken after the withdrawal and right before the call under test, so
    // whatever comes later in the lists was caused by SendSDKLimitPrivacyTag alone.
    const size_t analytics = sdk::AnalyticsSdk::Calls().size();
    const size_t social = sdk::SocialSdk::Calls().size();
    const size_t attribution = sdk::AttributionSdk::Calls().size();
    engine::Seam<ServicesPort>::Get().SendSDKLimitPrivacyTag();
    // Returns the calls recorded from a given length on: with 4 calls before and 6 now, the last
    // 2. The start must not exceed the list's size, which holds as long as the lists only grow.
    const auto after = [](const std::vector<std::string>& calls, size_t from) {
        return std::vector<std::string>(calls.begin() + static_cast<std::ptrdiff_t>(from), calls.end());
    };
    EXPECT_EQ(after(sdk::SocialSdk::Calls(), social),
              Names({"AdSettings.SetDataProcessingOptions([LDU], 1, 1000)", "SetDataProcessingOptions([LDU], 1, 1000)",
                     "SetAdvertiserTrackingEnabled(false)",
                     "SetAdvertiserIDCollectionEnabled(false)"}));
    EXPECT_EQ(after(sdk::AnalyticsSdk::Calls(), analytics),
              Names({"SetAnalyticsCollectionEnabled(false)", "SetUserProperty(allow_personalized_ads, false)"}));
    EXPECT_EQ(after(sdk::AttributionSdk::Calls(), attribution), Names({"enableTCFDataCollection(false)"}));
    const Names meta = sdk::MediationSdk::Calls();
    // The mediation's list isn't cut to the new calls, so the two entries are searched for in the
    // whole list and their order is left open.
    ASSERT_GE(meta.size(), 2u);
    EXPECT_NE(std::find(meta.begin(), meta.end(), "setConsent(false)"), meta.end());
    EXPECT_NE(std::find(meta.begin(), meta.end(), "setMetaData(do_not_sell, true)"), meta.end());
}

// The consent form comes first; the attribution start and the mediation start wait for its answer,
// and the mediation's success starts the ad hub.
TEST_F(ServicesPortsTest, TheConsentAnswerComesBeforeTheAttributionAndMediationStarts) {
    PrivacyPolicyMgr::AgreePrivacyPolicy();
    PrivacyPolicyMgr::AgreeCollectData();
    // The answer takes 30 frames, which leaves room to look at the state while the form is still
    // open.
    sdk::ConsentForm::SetConfig({.answer = sdk::ConsentAnswer::Given, .answerFrames = 30});
    sdk::AttributionSdk::SetConfig({.answersConversion = false});
    engine::Seam<ServicesPort>::Get().InitSDK(false);
    EXPECT_EQ(sdk::ConsentForm::Calls(), Names({"requestConsent(MgrUMP, CallbackGDPR)"}));
    EXPECT_TRUE(sdk::ConsentForm::FormOnScreen());
    EXPECT_FALSE(sdk::AnalyticsSdk::Calls().empty());
    // Searching with rfind at position 0 tests for a prefix, so the key in the arguments doesn't
    // matter. The attribution SDK is initialised before the consent answer; only its start waits.
    EXPECT_EQ(sdk::AttributionSdk::Calls().front().rfind("initSDK(", 0), 0u);
    // 20 of the 30 frames have passed, so the answer is still outstanding and neither start may
    // have happened.
    player_.StepFrames(20);
    // An index equal to the size means that startSDK() hasn't been called.
    EXPECT_EQ(IndexOf(sdk::AttributionSdk::Calls(), "startSDK()"), sdk::AttributionSdk::Calls().size());
    EXPECT_TRUE(sdk::MediationSdk::Calls().empty());
    EXPECT_FALSE(MgrADPro::Instance()->inited());
    ASSERT_TRUE(StepUntil([] { return MgrADPro::Instance()->inited(); }));
    EXPECT_FALSE(sdk::ConsentForm::FormOnScreen());
    EXPECT_EQ(sdk::ConsentForm::LastChoice(), "given");
    EXPECT_LT(IndexOf(sdk::AttributionSdk::Calls(), "startSDK()"), sdk::AttributionSdk::Calls().size());
    const Names mediation = sdk::MediationSdk::Calls();
    ASSERT_FALSE(mediation.empty());
    EXPECT_EQ(mediation.front(), "setMetaData(do_not_sell, false)");
    EXPECT_LT(IndexOf(mediation, "setManualLoadRewardedVideo(true)"), IndexOf(mediation, "init(key of 9, , [Banner])"));
    // Needed beside the check above: a missing init would give an index equal to the size, and the
    // order check could pass without any init having happened.
    EXPECT_LT(IndexOf(mediation, "init(key of 9, , [Banner])"), mediation.size());
}

TEST_F(ServicesPortsTest, AConsentFlowErrorIsLoggedAndTheStartGoesOn) {
    // Has to be in place before InitSDK, as the error is logged while the frames are stepped.
    testsupport::LogCapture log;
    PrivacyPolicyMgr::AgreePrivacyPolicy();
    sdk::ConsentForm::SetConfig({.answer = sdk::ConsentAnswer::Error, .answerFrames = 2, .error = "form failed to load"});
    sdk::AttributionSdk::SetConfig({.answersConversion = false});
    // Started with a refusal, so this covers a failing form and refused collection together.
    engine::Seam<ServicesPort>::Get().InitSDK(true);
    ASSERT_TRUE(StepUntil([] { return MgrADPro::Instance()->inited(); }));
    EXPECT_TRUE(log.Contains("HHH--- LevelPlay: Error in UMP: form failed to load"));
    // The form's error counts as an end of the consent step: the attribution start still follows
    // it.
    EXPECT_LT(IndexOf(sdk::AttributionSdk::Calls(), "startSDK()"), sdk::AttributionSdk::Calls().size());
    // Refused data collection reaches the mediation.
    EXPECT_EQ(sdk::MediationSdk::Calls().front(), "setConsent(false)");
    // A second answer finds nothing waiting.
    MgrUMP::Instance()->CallbackGDPR("");
}

// Mended: a consent request that fails at once ran the attribution start before its initialisation.
TEST_F(ServicesPortsTest, AConsentRequestThatFailsAtOnceStartsAttributionAfterItsInitialisation) {
    PrivacyPolicyMgr::AgreePrivacyPolicy();
    // CallFails lets the request itself fail, so no form appears and no later frame brings an
    // answer.
    sdk::ConsentForm::SetConfig({.answer = sdk::ConsentAnswer::CallFails});
    sdk::AttributionSdk::SetConfig({.answersConversion = false});
    engine::Seam<ServicesPort>::Get().InitSDK(false);
    // Read without stepping a frame, so the start must have happened inside InitSDK itself.
    const Names calls = sdk::AttributionSdk::Calls();
    // Stops the test if the start is missing. In the order check that follows, a missing initSDK
    // would give the list's size, which isn't below the start's index, so that fails as well.
    ASSERT_LT(IndexOf(calls, "startSDK()"), calls.size());
    EXPECT_LT(IndexOf(calls, "initSDK(key of 22, )"), IndexOf(calls, "startSDK()"));
    EXPECT_FALSE(sdk::ConsentForm::FormOnScreen());
    ASSERT_TRUE(StepUntil([] { return MgrADPro::Instance()->inited(); }));
}

// Gives no agreement and makes no InitSDK call, and checks that merely running frames doesn't wake
// the consent form, the mediation or the ad hub.
TEST_F(ServicesPortsTest, AFirstRunThatNeverLeavesTheWelcomeScreenStartsNoSdk) {
    player_.StepFrames(30);
    EXPECT_TRUE(sdk::ConsentForm::Calls().empty());
    EXPECT_TRUE(sdk::MediationSdk::Calls().empty());
    EXPECT_FALSE(MgrADPro::HasInstance());
}

} // namespace
} // namespace game
