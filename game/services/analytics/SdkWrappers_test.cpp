#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/framework/testing/DeviceTestFixture.h"
#include "game/framework/testing/Forget.h"
#include "game/services/analytics/MgrAppsflyer.h"
#include "game/services/analytics/MgrFacebook.h"
#include "game/services/analytics/MgrFirebase.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/attribution/AttributionSdk.h"
#include "sdk/social/SocialSdk.h"

namespace game {
namespace {

using Calls = std::vector<std::string>;

class SdkWrappersTest : public DeviceTestFixture {
protected:
    SdkWrappersTest() { Reset(); }
    // The clock test changes the global time scale, and a failure halfway could leave it at 0, so
    // it is put back here for whatever runs next.
    ~SdkWrappersTest() override {
        Reset();
        engine::Time::SetTimeScale(1.0f);
    }
    // The ready flags and the privacy choice are statics that outlive a test, so they are lowered
    // by hand; the attribution wrapper is a singleton and is forgotten as a whole. Resetting the
    // SDK states also empties their call lists.
    static void Reset() {
        MgrFirebase::FirebaseReady = false;
        MgrFacebook::FacebookReady = false;
        MgrFacebook::inner_user_deny = false;
        MgrAppsflyer::AppsflyerReady = false;
        testsupport::Forget<MgrAppsflyer>();
        engine::Seam<sdk::AnalyticsSdk::State>::Reset();
        engine::Seam<sdk::AttributionSdk::State>::Reset();
        engine::Seam<sdk::SocialSdk::State>::Reset();
    }
    // Every wrapper started and ready, the SDKs' answers delivered.
    void StartAll(bool user_deny) {
        MgrFirebase::init(user_deny);
        MgrFacebook::init(user_deny);
        MgrAppsflyer::Instance().init();
        MgrAppsflyer::Instance().startSDK(user_deny, {});
        // The dependency check answers through a callback, so frames are stepped to let answers
        // arrive before a test looks at the flags.
        player_.StepFrames(5);
    }
};

// Whole call lists are compared, so order counts as well as content: the analytics choice must
// precede the dependency check, and the attribution consent must precede startSDK.
TEST_F(SdkWrappersTest, PrivacyChoiceReachesEverySdkBeforeItStarts) {
    struct Case {
        bool user_deny;
        Calls analytics;
        Calls social;
        Calls attribution;
    } const cases[] = {
        {true,
         {"SetAnalyticsCollectionEnabled(false)", "SetUserProperty(allow_personalized_ads, false)",
          "CheckAndFixDependenciesAsync()", "SetReportUncaughtExceptionsAsFatal(true)"},
         {"Init()", "ActivateApp()", "SetDataProcessingOptions([LDU], 1, 1000)", "SetAdvertiserTrackingEnabled(false)",
          "SetAdvertiserIDCollectionEnabled(false)"},
         {"initSDK(key of 22, )", "getDeviceId()", "enableTCFDataCollection(false)", "startSDK()"}},
        {false,
         {"SetAnalyticsCollectionEnabled(true)", "SetUserProperty(allow_personalized_ads, true)",
          "CheckAndFixDependenciesAsync()", "SetReportUncaughtExceptionsAsFatal(true)"},
         {"Init()", "ActivateApp()", "SetDataProcessingOptions([], 0, 0)", "SetAdvertiserTrackingEnabled(true)",
          "SetAdvertiserIDCollectionEnabled(true)"},
         {"initSDK(key of 22, )", "getDeviceId()", "enableTCFDataCollection(true)", "startSDK()"}},
    };
    for (const Case& c : cases) {
        // Without this the second case would find the first one's calls at the head of its lists.
        Reset();
        // Turns the conversion answer off, so the test covers only the start itself.
        sdk::AttributionSdk::SetConfig({.answersConversion = false});
        StartAll(c.user_deny);
        EXPECT_EQ(sdk::AnalyticsSdk::Calls(), c.analytics) << c.user_deny;
        EXPECT_EQ(sdk::SocialSdk::Calls(), c.social) << c.user_deny;
        EXPECT_EQ(sdk::AttributionSdk::Calls(), c.attribution) << c.user_deny;
        EXPECT_TRUE(MgrFirebase::FirebaseReady && MgrFacebook::FacebookReady && MgrAppsflyer::AppsflyerReady);
    }
    // A second start of an initialised social SDK only activates the app again.
    MgrFacebook::init(false);
    EXPECT_EQ(sdk::SocialSdk::Calls().back(), "ActivateApp()");
}

TEST_F(SdkWrappersTest, FailedDependencyCheckLeavesAnalyticsDroppingEvents) {
    // The check answers "not available" after one frame; the three frames stepped below are enough
    // for that answer to be in.
    sdk::AnalyticsSdk::SetConfig({.dependenciesAvailable = false, .answerFrames = 1});
    MgrFirebase::init(false);
    player_.StepFrames(3);
    EXPECT_FALSE(MgrFirebase::FirebaseReady);
    MgrFirebase::LogEvent("E", nullptr);
    // The check is still the last call, so neither the fatal-exception setting nor event "E" came
    // after it.
    EXPECT_EQ(sdk::AnalyticsSdk::Calls().back(), "CheckAndFixDependenciesAsync()");
}

TEST_F(SdkWrappersTest, EventsAreConvertedAndIntegerNamesPrefixed) {
    sdk::AttributionSdk::SetConfig({.answersConversion = false});
    StartAll(false);
    // Drops the calls made by the start, so the lists below hold events only. It lowers the ready
    // flags too, which is why they are raised again by hand.
    Reset();
    MgrFirebase::FirebaseReady = MgrFacebook::FacebookReady = MgrAppsflyer::AppsflyerReady = true;
    // The unnamed and the absent entry must vanish from each SDK's event. The map sorts by name,
    // so the rest comes out as b, d, i, l, t whatever the order here. 1 << 40 is 1099511627776,
    // which would not survive a cut to 32 bits.
    const SdkEventParams params = {
        {"", std::string("no name")}, {"absent", std::monostate{}}, {"b", true}, {"i", int32_t{3}},
        {"l", int64_t{1} << 40},      {"t", std::string("x")},      {"d", 0.5},
    };
    struct Case {
        std::string name;
        std::string shownAs; // without prefix
    } const cases[] = {{"123", "123"}, {"-7", "-7"}, {"12345678901", "12345678901"}, {"lvl", "lvl"}};
    // "123" and "-7" fit 32 bits and get a prefix: B for the social SDK, F for analytics, P for
    // attribution. "12345678901" is above 2147483647 and, like "lvl", keeps its name.
    for (const Case& c : cases) {
        MgrFacebook::LogEvent(c.name, &params);
        MgrFirebase::LogEvent(c.name, &params);
        MgrAppsflyer::Instance().LogEvent(c.name, &params);
    }
    EXPECT_EQ(sdk::SocialSdk::Calls(),
              Calls({"LogAppEvent(B123, b=True, d=0.5, i=3, l=1099511627776, t=x)",
                     "LogAppEvent(B-7, b=True, d=0.5, i=3, l=1099511627776, t=x)",
                     "LogAppEvent(12345678901, b=True, d=0.5, i=3, l=1099511627776, t=x)",
                     "LogAppEvent(lvl, b=True, d=0.5, i=3, l=1099511627776, t=x)"}));
    // The quotes mark text parameters: analytics gets the boolean as the text "true", while the
    // other two show True.
    EXPECT_EQ(sdk::AnalyticsSdk::Calls().front(), "LogEvent(F123, b=\"true\", d=0.5, i=3, l=1099511627776, t=\"x\")");
    EXPECT_EQ(sdk::AttributionSdk::Calls().front(), "sendEvent(P123, {b=True, d=0.5, i=3, l=1099511627776, t=x})");
    EXPECT_EQ(sdk::AttributionSdk::Calls().back(), "sendEvent(lvl, {b=True, d=0.5, i=3, l=1099511627776, t=x})");
    // Nothing reaches an SDK that is not ready, and empty names never.
    Reset();
    MgrFacebook::LogEvent("E", nullptr);
    MgrAppsflyer::Instance().LogEvent("E", nullptr);
    MgrFirebase::LogEvent("E", nullptr);
    // Raised before the empty names are tried, so that only the empty name can be the reason
    // nothing is sent.
    MgrFirebase::FirebaseReady = MgrFacebook::FacebookReady = MgrAppsflyer::AppsflyerReady = true;
    MgrFacebook::LogEvent("", nullptr);
    MgrAppsflyer::Instance().LogEvent("", nullptr);
    MgrFirebase::LogEvent("", nullptr);
    EXPECT_TRUE(sdk::SocialSdk::Calls().empty() && sdk::AnalyticsSdk::Calls().empty() &&
                sdk::AttributionSdk::Calls().empty());
}

TEST_F(SdkWrappersTest, ImpressionsWithoutRevenueReachNoSdk) {
    // Ready on purpose: the impressions must be dropped for their absent revenue or null pointer,
    // not for an SDK that has not started.
    MgrFirebase::FirebaseReady = MgrAppsflyer::AppsflyerReady = true;
    const AdRevenueInfo none("{}", std::nullopt, "banner", "i", "n", "p", "c");
    MgrFirebase::LogAdImpression(&none);
    MgrAppsflyer::Instance().LogRevenue(&none);
    MgrFirebase::LogAdImpression(nullptr);
    MgrAppsflyer::Instance().LogRevenue(nullptr);
    EXPECT_TRUE(sdk::AnalyticsSdk::Calls().empty());
    EXPECT_TRUE(sdk::AttributionSdk::Calls().empty());
}

TEST_F(SdkWrappersTest, SocialSdkCoveringTheGameStopsItsClock) {
    // The argument says whether the game is shown: false stops the clock at 0, true brings it back
    // to 1.
    MgrFacebook::OnHideUnity(false);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    MgrFacebook::OnHideUnity(true);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    FacebookAdSettings::configSDK(true);
    // The "AdSettings." prefix tells this call from the social SDK's own data-processing call in
    // the same list.
    EXPECT_EQ(sdk::SocialSdk::Calls().back(), "AdSettings.SetDataProcessingOptions([LDU], 1, 1000)");
}

} // namespace
} // namespace game
