/*
 * Sends made-up impressions through AdRevenueTracker and reads the outcome where it ends up: the
 * calls recorded by the three SDKs, the sums in the key-value store, and the impression event at
 * the test backend or among the batches EventSender keeps. The SDK recordings and ready flags are
 * static, so the fixture clears them before and after a test and raises the flags in between.
 */
#include "game/services/analytics/AdRevenueTracker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/services/analytics/MgrAppsflyer.h"
#include "game/services/analytics/MgrFacebook.h"
#include "game/services/analytics/MgrFirebase.h"
#include "game/services/testing/ServicesTestFixture.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/attribution/AttributionSdk.h"
#include "sdk/social/SocialSdk.h"

namespace game {
namespace {

class AdRevenueTrackerTest : public ServicesTestFixture {
protected:
    // The reset comes first because it lowers the very flags that the next lines raise.
    AdRevenueTrackerTest() {
        ResetSdks();
        MgrFirebase::FirebaseReady = true;
        MgrFacebook::FacebookReady = true;
        MgrAppsflyer::AppsflyerReady = true;
    }
    ~AdRevenueTrackerTest() override { ResetSdks(); }
    // The flags are plain statics and would outlive a test, so this runs from the constructor and
    // the destructor, and again between the cases of one test. It leaves the SDKs marked as not
    // ready.
    static void ResetSdks() {
        MgrFirebase::FirebaseReady = false;
        MgrFacebook::FacebookReady = false;
        MgrAppsflyer::AppsflyerReady = false;
        testsupport::Forget<MgrAppsflyer>();
        engine::Seam<sdk::AnalyticsSdk::State>::Reset();
        engine::Seam<sdk::AttributionSdk::State>::Reset();
        engine::Seam<sdk::SocialSdk::State>::Reset();
    }
    // Only the revenue varies; nullopt stands for an impression that reports none. Some of the
    // other texts come back in the expected SDK calls and the backend record.
    static AdRevenueInfo Impression(std::optional<double> revenue) {
        return AdRevenueInfo("{impression}", revenue, "interstitial", "inst-1", "net-1", "INW", "DE");
    }
    // Counts the calls that contain the text, so a caller can leave off the closing parenthesis
    // and ignore whatever parameters follow the event name.
    static int Count(const std::vector<std::string>& calls, const std::string& part) {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [&](const std::string& c) { return c.find(part) != std::string::npos; }));
    }
    // Which tiers fired so far, as the analytics SDK saw their revenue events.
    static std::vector<int> Fired() {
        const auto calls = sdk::AnalyticsSdk::Calls();
        return {Count(calls, "LogEvent(FIPD_001"), Count(calls, "LogEvent(FIPD_002"), Count(calls, "LogEvent(FIPD_003")};
    }
};

TEST_F(AdRevenueTrackerTest, OneLargeImpressionFiresAllThreeTiersToTheirSdks) {
    PrivacyPolicyMgr::AgreePrivacyPolicy();
    const AdRevenueInfo impression = Impression(0.05);
    AdRevenueTracker::OnImpressionTrackedEvent(&impression);
    EXPECT_EQ(Fired(), std::vector<int>({1, 1, 1}));
    const auto social = sdk::SocialSdk::Calls();
    EXPECT_EQ(social, std::vector<std::string>({"LogAppEvent(FIPD_001)", "LogAppEvent(FIPD_002)", "LogAppEvent(FIPD_003)"}));
    const auto attribution = sdk::AttributionSdk::Calls();
    ASSERT_EQ(attribution.size(), 2u);
    EXPECT_EQ(attribution[0], "logAdRevenue(net-1, mediation, USD, 0.050000, {ad_unit=interstitial, country=DE, placement=INW})");
    EXPECT_EQ(attribution[1], "sendEvent(FIPD_001, {})"); // only the first tier goes to attribution
    EXPECT_EQ(Count(sdk::AnalyticsSdk::Calls(), "LogEvent(ad_impression, ad_platform=\"mediation\", ad_source=\"net-1\""), 1);
    // The fallback of -1 tells a stored 0 from a missing key: a sum that was never written would
    // read as -1.
    for (const char* key : {"IPD_001", "IPD_002", "IPD_003"})
        EXPECT_EQ(engine::PlayerPrefs::GetFloat(key, -1.0f), 0.0f) << key;
    // The impression itself goes to the backend at once.
    ASSERT_TRUE(StepUntilReceived("/qel/dots", 1));
    EXPECT_EQ(backend_.Events().at(0)["eventName"], "IPD");
    // The revenue travels as text in its short form, "0.05", while the attribution call above
    // prints it with six decimals.
    EXPECT_EQ(backend_.Events().at(0)["parameters"],
              nlohmann::json::parse(R"([{"name":"msg","value":"{impression}"},{"name":"def","value":"0.05"}])"));
}

TEST_F(AdRevenueTrackerTest, SmallImpressionsAddUpUntilEachTierFires) {
    // Impressions of 0.004: the first tier on the third (about 0.012), the second on the fifth,
    // the third on the eighth; sums are kept in single precision between impressions.
    const std::vector<std::vector<int>> expected = {
        {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2, 1, 0}, {2, 1, 1},
    };
    const AdRevenueInfo impression = Impression(0.004);
    for (size_t i = 0; i < expected.size(); ++i) {
        // The rows hold running totals: the 2 in the sixth row means the first tier fired a second
        // time after starting again from 0.
        AdRevenueTracker::OnImpressionTrackedEvent(&impression);
        EXPECT_EQ(Fired(), expected[i]) << "impression " << i + 1;
    }
    // The first tier fired on impressions 3 and 6, so only 7 and 8 are left in its sum: 2 x 0.004
    // = 0.008. The tolerance allows for single-precision rounding.
    EXPECT_NEAR(engine::PlayerPrefs::GetFloat("IPD_001"), 0.008f, 1e-6f);
    // The sums survive a restart.
    Restart();
    EXPECT_NEAR(engine::PlayerPrefs::GetFloat("IPD_001"), 0.008f, 1e-6f);
}

TEST_F(AdRevenueTrackerTest, ImpressionsWithoutPositiveRevenueLeaveTheTiersAlone) {
    // Zero and negative revenue are still reported, once to attribution and once to analytics,
    // hence 2 calls; an absent revenue reaches neither.
    struct Case {
        std::optional<double> revenue;
        int sdkRevenueCalls; // attribution ad revenue and analytics impression
        std::string def;
    } const cases[] = {{0.0, 2, "0"}, {-0.01, 2, "-0.01"}, {std::nullopt, 0, ""}};
    // A sum that does not start at 0 makes a wrong change visible: adding -0.01 would leave about
    // -0.001.
    engine::PlayerPrefs::SetFloat("IPD_001", 0.009f);
    for (const Case& c : cases) {
        ResetSdks();
        MgrFirebase::FirebaseReady = MgrFacebook::FacebookReady = MgrAppsflyer::AppsflyerReady = true;
        // Starts with no kept batches, so the count of 1 below belongs to this case alone.
        engine::Seam<EventSender::State>::Reset();
        const AdRevenueInfo impression = Impression(c.revenue);
        AdRevenueTracker::OnImpressionTrackedEvent(&impression);
        const int sdkCalls = static_cast<int>(sdk::AttributionSdk::Calls().size() + sdk::AnalyticsSdk::Calls().size());
        EXPECT_EQ(sdkCalls, c.sdkRevenueCalls) << c.def;
        EXPECT_EQ(engine::PlayerPrefs::GetFloat("IPD_001"), 0.009f) << c.def;
        EXPECT_EQ(EventSender::FailedCount(), 1u) << c.def; // "IPD" held: no consent yet
    }
    // No expectation follows: the test passes if the call returns on a null impression.
    AdRevenueTracker::OnImpressionTrackedEvent(nullptr);
}

TEST_F(AdRevenueTrackerTest, SumsBeyondSinglePrecisionAreClamped) {
    struct Case {
        double sum;
        float stored;
    } const cases[] = {
        {0.5, 0.5f},
        {1e300, std::numeric_limits<float>::max()},
        {-1e300, std::numeric_limits<float>::lowest()},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<float>::max()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdRevenueTracker::ToStoredSum(c.sum), c.stored) << c.sum;
    // A huge impression fires every tier once and starts them again from 0.
    const AdRevenueInfo impression = Impression(1e300);
    // The tiers fire once however many times the revenue exceeds their limits, and the excess is
    // not carried over into the new sum.
    AdRevenueTracker::OnImpressionTrackedEvent(&impression);
    EXPECT_EQ(Fired(), std::vector<int>({1, 1, 1}));
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("IPD_003", -1.0f), 0.0f);
}

} // namespace
} // namespace game
