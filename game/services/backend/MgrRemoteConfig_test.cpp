/*
 * Drives the configuration fetch through the begin-deal hook against a scripted backend and checks
 * what reaches the state, the store and the log. The fixture's clock is moved by hand, so the
 * half-hour and one-day waits pass at once. ForgetRun stands for the end of a process: it drops
 * the state and the hook, while the stored values are left for the next Init to find.
 */
#include "game/services/backend/MgrRemoteConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log/testing/LogCapture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/services/ads/ADManager.h"
#include "game/services/testing/ServicesTestFixture.h"
#include "game/shell/ads/AdDealHook.h"

namespace game {
namespace {

class MgrRemoteConfigTest : public ServicesTestFixture {
protected:
    // State and hook outlive a test object, so they are cleared at both ends; a handler left over
    // would otherwise fire in another test.
    MgrRemoteConfigTest() { ForgetRun(); }
    ~MgrRemoteConfigTest() override { ForgetRun(); }
    // The two go together: with the state reset but the hook kept, the next Init would add a
    // second handler.
    static void ForgetRun() {
        engine::Seam<MgrRemoteConfig::State>::Reset();
        AdDealHook::BeginDeal.Clear();
    }
    // The level screen asks for the banner; the check may fetch.
    void BeginDeal() {
        AdDealHook::BeginDeal();
        Settle();
    }
    size_t Fetches() { return backend_.CountAt("/qel/appconfig"); }
    void After(double seconds) { now_ = now_.AddSeconds(seconds); }
};

TEST_F(MgrRemoteConfigTest, IntervalFromAReplyHoldsAtOnceAndAfterARestart) {
    PrivacyPolicyMgr::AgreePrivacyPolicy();
    MgrRemoteConfig::Init();
    EXPECT_EQ(MgrRemoteConfig::GlobalInterstitialIntervalSec(), 10);
    backend_.Answer("/qel/appconfig", R"({"in_it_sec": 30})");
    testsupport::LogCapture log;
    BeginDeal();
    ASSERT_EQ(Fetches(), 1u);
    // The request carries an empty text as its data, next to the device record.
    EXPECT_EQ(backend_.ReceivedAt("/qel/appconfig")[0].data, "");
    EXPECT_EQ(MgrRemoteConfig::GlobalInterstitialIntervalSec(), 30);
    EXPECT_EQ(ADManager::Instance().IAD_Min_Interval(), 30);
    // The reply names neither text, so both checks log although the interval was taken.
    EXPECT_TRUE(log.Contains("[RemoteConfig]: Error in ParseResponseConfigForNotify"));
    EXPECT_TRUE(log.Contains("[RemoteConfig]: Error in ParseResponseConfigForRateUs"));
    testsupport::Forget<ADManager>();

    Restart();
    ForgetRun();
    // 10 before Init and 30 after it shows that the value comes from the store and that Init is
    // what loads it.
    EXPECT_EQ(MgrRemoteConfig::GlobalInterstitialIntervalSec(), 10);
    MgrRemoteConfig::Init();
    EXPECT_EQ(MgrRemoteConfig::GlobalInterstitialIntervalSec(), 30);
}

TEST_F(MgrRemoteConfigTest, OnlyWholeNumbersInTheIntegerRangeAreTaken) {
    PrivacyPolicyMgr::AgreePrivacyPolicy();
    struct Case {
        std::string reply;
        int32_t interval;
        bool parseError; // the reply handler's own error line
    } const cases[] = {
        {R"({"in_it_sec": "30"})", 10, false},
        {R"({"in_it_sec": 30.5})", 10, false},
        {R"({"in_it_sec": 2147483648})", 10, false},
        {R"({"in_it_sec": -5})", -5, false},
        {"not json", 10, false},
        {"[30]", 10, true},
        {R"({"in_it_sec": 12, "noti_trigger_info": "x", "rateus_info": "y"})", 12, false},
    };
    for (const Case& c : cases) {
        ForgetRun();
        // Init would otherwise load an earlier case's value, such as the -5, as this case's
        // starting point.
        engine::PlayerPrefs::DeleteKey(MgrRemoteConfig::Interstitial_Interval_Sec_Key);
        MgrRemoteConfig::Init();
        backend_.Answer("/qel/appconfig", c.reply);
        testsupport::LogCapture log;
        BeginDeal();
        EXPECT_EQ(MgrRemoteConfig::GlobalInterstitialIntervalSec(), c.interval) << c.reply;
        EXPECT_EQ(log.Contains("Error in MgrRemoteConfig ParseAndSaveData: " + c.reply), c.parseError) << c.reply;
        // Only the last reply holds both texts, so only there can the log be free of errors.
        if (c.interval == 12) {
            EXPECT_EQ(log.Errors(), 0) << c.reply;
        }
    }
}

TEST_F(MgrRemoteConfigTest, TriesWaitHalfAnHourAndAnswersADay) {
    MgrRemoteConfig::Init();
    // Deals before consent stamp no try, so the first one after it fetches at once.
    for (int32_t i = 0; i < 3; ++i)
        BeginDeal();
    EXPECT_EQ(Fetches(), 0u); // never before consent
    PrivacyPolicyMgr::AgreePrivacyPolicy();

    backend_.Fail("/qel/appconfig", 500);
    BeginDeal();
    EXPECT_EQ(Fetches(), 1u);
    After(10 * 60);
    BeginDeal();
    EXPECT_EQ(Fetches(), 1u); // ten minutes after a failed try
    // 31 minutes are 1860 s, past the 1800 s between tries, and the failed try has set no answer
    // time.
    After(21 * 60);
    backend_.Answer("/qel/appconfig", "");
    BeginDeal();
    EXPECT_EQ(Fetches(), 2u); // 31 minutes after it; an empty answer still counts as one
    // The try gate is open again after 1860 s, but the answer is far younger than 86400 s.
    After(31 * 60);
    BeginDeal();
    EXPECT_EQ(Fetches(), 2u);
    // Now 88260 s after the answer, so both gates are open.
    After(24 * 3600);
    BeginDeal();
    EXPECT_EQ(Fetches(), 3u);
}

TEST_F(MgrRemoteConfigTest, TimeOutsComeFromTheReplyOrTheStoreOrTheDefault) {
    EXPECT_EQ(MgrRemoteConfig::Get_aps_inter_timeout_seconds(), 8);
    EXPECT_EQ(MgrRemoteConfig::Get_aps_banner_timeout_seconds(), 8);
    ForgetRun();
    engine::PlayerPrefs::SetInt(MgrRemoteConfig::Key_aps_inter_timeout_seconds, 3);
    engine::PlayerPrefs::SetInt(MgrRemoteConfig::Key_aps_banner_timeout_seconds, 4);
    // Only the banner getter runs before the reply. The reply thus has to replace one value
    // already read and to set another that was never read.
    EXPECT_EQ(MgrRemoteConfig::Get_aps_banner_timeout_seconds(), 4);
    MgrRemoteConfig::ParseAndSaveData(R"({"aps_in_to_sec": 5, "aps_ba_to_sec": 6})");
    // A store value written after the reply shows that the getter no longer looks there.
    engine::PlayerPrefs::SetInt(MgrRemoteConfig::Key_aps_inter_timeout_seconds, 1);
    EXPECT_EQ(MgrRemoteConfig::Get_aps_inter_timeout_seconds(), 5); // the reply's, not the store's
    EXPECT_EQ(MgrRemoteConfig::Get_aps_banner_timeout_seconds(), 6);
    Restart();
    ForgetRun();
    EXPECT_EQ(MgrRemoteConfig::Get_aps_banner_timeout_seconds(), 6);
}

} // namespace
} // namespace game
