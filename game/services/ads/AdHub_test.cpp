// The ad hub with its controllers and the mediation units on the stand-in SDKs, on the fake clock:
// first loads, the failed-load back-off, expiry on resume, the force fix by mouse clicks, the
// banner's pending request and header bid with its time-out, the class-wide state of a run, and the
// mediation start with its retries and privacy metadata.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "game/framework/testing/Forget.h"
#include "game/framework/time/TimerManager.h"
#include "game/services/ads/ADConfig.h"
#include "game/services/ads/DeviceTypeUtil.h"
#include "game/services/ads/LvpUnits.h"
#include "game/services/ads/MgrADPro.h"
#include "game/services/ads/MgrMediation.h"
#include "game/services/backend/MgrRemoteConfig.h"
#include "sdk/bidding/HeaderBiddingSdk.h"
#include "sdk/mediation/MediationSdk.h"

namespace game {
namespace {

using Calls = std::vector<std::string>;

// The constructor and destructor clear the same process-wide state, so a test neither inherits nor
// leaves ad state even when an earlier one stopped at a failed assertion. The hub is not built
// here: it first appears when a test calls Hub(), which leaves room to script the SDKs and the
// screen before that.
class AdHubTest : public ::testing::Test {
protected:
    AdHubTest() {
        ResetSdks();
        // A phone: 1920 px at 440 dpi is 43 standard banners tall.
        engine::Screen::SetSize(1080, 1920);
        engine::Screen::SetDpi(440.0f);
        player_ = std::make_unique<engine::Player>();
        player_->System<engine::InputSystem>();
    }
    ~AdHubTest() override {
        // The hub goes first, while the player it was stepped by still exists. The resets follow
        // once both are gone, so neither can write into state that was just cleared.
        MgrADPro::DestroySelf();
        player_.reset();
        ResetSdks();
        engine::Seam<engine::Screen::State>::Reset();
        engine::Seam<engine::Input::State>::Reset();
    }
    // Puts the scripted SDKs, the remote config, the timers and the ad run state back to their
    // defaults. The last call also forgets the ad configuration, so the next test derives its
    // device type and banner size from its own screen.
    static void ResetSdks() {
        engine::Seam<sdk::MediationSdk::State>::Reset();
        engine::Seam<sdk::HeaderBiddingSdk::State>::Reset();
        engine::Seam<MgrRemoteConfig::State>::Reset();
        engine::Seam<TimerManager::State>::Reset();
        AdRunState::Reset();
    }
    static MgrADPro& Hub() { return *MgrADPro::Instance(); }
    // Compares whole record entries, arguments included: "loadBanner(Standard, adaptive, bottom)"
    // is not counted under a shorter name.
    static int Count(const Calls& calls, const std::string& name) {
        return static_cast<int>(std::count(calls.begin(), calls.end(), name));
    }
    static int Sdk(const std::string& name) { return Count(sdk::MediationSdk::Calls(), name); }
    // Frames of dt until the condition holds, at most `seconds` of clock.
    template <class P> bool StepUntil(P done, double seconds, double dt = 1.0 / 60.0) {
        // The condition is tested before each frame, so one that already holds costs no step. It
        // is asked once more after the loop, which lets the last frame still count; it must
        // therefore be free of side effects.
        for (double t = 0.0; t < seconds && !done(); t += dt)
            player_->Step(dt);
        return done();
    }
    void Step(double seconds, double dt = 1.0 / 60.0) {
        // The slack absorbs the rounding of the summed dt. Without it, 60 additions of 1/60 could
        // end just below 1.0 and Step(1.0) would run a 61st frame.
        for (double t = 0.0; t < seconds - 1e-9; t += dt)
            player_->Step(dt);
    }
    void Click() {
        // Press and release are each given a frame of their own, so the input system sees both
        // changes. One click takes three frames, or 0.05 s of clock.
        engine::Input::ReportMouseButton(0, true);
        player_->Step(1.0 / 60.0);
        engine::Input::ReportMouseButton(0, false);
        player_->Step(1.0 / 60.0);
        // The lifted finger still counts in the frame it lifts.
        player_->Step(1.0 / 60.0);
    }
    // Start and loads answer after one frame, which keeps SDK latency out of the waits a test
    // measures. Tests that need failures, a missing close or a fast refresh change the returned
    // copy before handing it to SetConfig.
    static sdk::MediationSdkConfig Quick() {
        sdk::MediationSdkConfig c;
        c.startFrames = 1;
        c.interstitial.loadFrames = 1;
        c.rewarded.loadFrames = 1;
        c.banner.loadFrames = 1;
        c.banner.refreshSeconds = 0.0f;
        return c;
    }

    // Members are built before the constructor's body runs, so the prefs folder is in place before
    // the resets and the player.
    engine::PrefsTestFolder folder_;
    std::unique_ptr<engine::Player> player_;
};

// A first load never waits, even with 3 failures behind it. Later loads wait 1 s after no failure,
// otherwise 5 s a failure with the count capped at 12: 11 failures give 55 s, while 20 give 60 s
// and not 100 s.
TEST_F(AdHubTest, TheDelayFollowsTheFailuresUpToSixtySeconds) {
    struct Row {
        bool first;
        int32_t failures;
        float wait;
    };
    for (const Row& r : std::vector<Row>{{true, 3, 0}, {false, 0, 1}, {false, 1, 5}, {false, 2, 10}, {false, 11, 55},
                                         {false, 12, 60}, {false, 20, 60}})
        EXPECT_FLOAT_EQ(GetDelayInterval(r.first, r.failures), r.wait) << r.failures;
}

TEST_F(AdHubTest, NothingLoadsBeforeInitAndTheFirstLoadsStartOnTheFirstIdleTick) {
    sdk::MediationSdk::SetConfig(Quick());
    // Asking before Init only leaves a wish behind: a full second of frames starts no load, yet
    // the first frame after Init starts both.
    Hub().CheckLoadIAD();
    Hub().CheckLoadVAD();
    Step(1.0);
    EXPECT_EQ(Sdk("Interstitial.LoadAd()"), 0);
    EXPECT_FALSE(Hub().HasIAD());
    Hub().Init();
    player_->Step(1.0 / 60.0);
    EXPECT_EQ(Sdk("Interstitial.LoadAd()"), 1);
    EXPECT_EQ(Sdk("Rewarded.LoadAd()"), 1);
    ASSERT_TRUE(StepUntil([] { return Hub().HasIAD() && Hub().HasVAD(); }, 1.0));
    // A shown and closed interstitial is loaded again 1 s after its close.
    Hub().CheckShowIAD({}, {}, {}, {});
    ASSERT_TRUE(StepUntil([] { return sdk::MediationSdk::AdvertOnScreen(); }, 1.0));
    // Availability ends with the show itself, not with the close, so a second show cannot be
    // offered while the first is on screen.
    EXPECT_FALSE(Hub().HasIAD());
    ASSERT_TRUE(StepUntil([] { return Hub().iadCtr()->curIAD->adStatus == ADStatus::Showing; }, 1.0));
    const double closedAt = engine::Time::unscaledTime();
    // The close is sent straight to the unit's callback, so its moment is known exactly and the
    // one-second wait can be measured from it.
    Hub().iadCtr()->curIAD->iadCallback->onAdClosed("DeskNet");
    ASSERT_TRUE(StepUntil([] { return Sdk("Interstitial.LoadAd()") == 2; }, 3.0));
    EXPECT_NEAR(engine::Time::unscaledTime() - closedAt, 1.0, 0.05);
}

// The back-off: after each failed load the next waits 5, 10, 15 ... s, then 60 s for good.
TEST_F(AdHubTest, FailedLoadsBackOffByFiveSecondsAFailureUpToAMinuteOnTheFakeClock) {
    sdk::MediationSdkConfig config = Quick();
    // This single entry serves all the loads of the test, so the failures form one unbroken run.
    config.rewarded.loads = {sdk::MediationLoad::Fail};
    sdk::MediationSdk::SetConfig(config);
    Hub().Init();
    Hub().CheckLoadVAD();
    std::vector<double> loads;
    const double dt = 0.1;
    // Fifteen loads have fourteen gaps: 5 + 10 + ... + 60 is 390 s for the first twelve, and two
    // more of 60 s make 510 s. The 8000 frames of 0.1 s allow 800 s, so a stalled back-off ends
    // the loop and fails the size check instead of hanging.
    for (int frame = 0; frame < 8000 && loads.size() < 15; ++frame) {
        player_->Step(dt);
        if (Sdk("Rewarded.LoadAd()") > static_cast<int>(loads.size())) loads.push_back(engine::Time::unscaledTime());
    }
    ASSERT_EQ(loads.size(), 15u);
    for (size_t i = 1; i < loads.size(); ++i) {
        // Gap i follows i failures in a row: the third is 15 s, the twelfth and those after it 60
        // s.
        const double wait = 5.0 * static_cast<double>(std::min<size_t>(i, 12));
        // The failure itself arrives a frame or two after the load.
        EXPECT_GE(loads[i] - loads[i - 1], wait) << i;
        EXPECT_LE(loads[i] - loads[i - 1], wait + 0.35) << i;
    }
    // The loop ends on the frame that starts the fifteenth load, whose failure has not been
    // reported yet.
    EXPECT_EQ(Hub().vadCtr()->curVAD->continue_failed_count, 14);
}

TEST_F(AdHubTest, AnExpiredVideoIsDroppedAtOnceOnResumeAndReloadedASecondLater) {
    sdk::MediationSdk::SetConfig(Quick());
    Hub().Init();
    Hub().CheckLoadVAD();
    ASSERT_TRUE(StepUntil([] { return Hub().HasVAD(); }, 1.0));
    std::vector<bool> events;
    Hub().RegisterRewardVideoEvent(engine::Action<bool>([&](bool has) { events.push_back(has); }));
    // 3541 s in 1-s frames: the 30-s check (every 31 frames) last ran at 3533 s, before the expiry.
    Step(3541.0, 1.0);
    // The 3540 s of life are over, so the video is no longer offered, although its status still
    // says Loaded. Validity is judged by the clock when asked; the status changes only when a
    // check drops the unit.
    EXPECT_FALSE(Hub().HasVAD());
    EXPECT_EQ(Hub().vadCtr()->curVAD->adStatus, ADStatus::Loaded);
    // Reporting the end of a pause is the resume that triggers the expiry check. The two short
    // frames after it are far too brief for the periodic check to be what drops the video.
    player_->ReportPause(false);
    player_->Step(1.0 / 60.0);
    player_->Step(1.0 / 60.0);
    EXPECT_EQ(Hub().vadCtr()->curVAD->adStatus, ADStatus::None);
    // Dropping the expired video announces its loss once; the listener was added after the load,
    // so no earlier "true" is in the list.
    EXPECT_EQ(events, (std::vector<bool>{false}));
    const int loadsBefore = Sdk("Rewarded.LoadAd()");
    // The reload waits the 1 s that applies after no failure, since an expiry is not counted as
    // one. Nothing has loaded after 0.9 s, and one load has started 0.2 s later.
    Step(0.9);
    EXPECT_EQ(Sdk("Rewarded.LoadAd()"), loadsBefore);
    Step(0.2);
    EXPECT_EQ(Sdk("Rewarded.LoadAd()"), loadsBefore + 1);
}

// Mended: on the desktop the finger is the mouse; its clicks count for the force fix.
TEST_F(AdHubTest, EveryTenthMouseClickFreesAShowWhoseCloseNeverCame) {
    sdk::MediationSdkConfig config = Quick();
    // With no close reported, the unit would stay in Showing and block later videos; only the
    // force fix can free it.
    config.rewarded.reportsClose = false;
    config.rewarded.adSeconds = 1.0f;
    sdk::MediationSdk::SetConfig(config);
    Hub().Init();
    Hub().CheckLoadVAD();
    ASSERT_TRUE(StepUntil([] { return Hub().HasVAD(); }, 1.0));
    int closed = 0;
    Hub().CheckShowVAD({}, engine::Action<>([&] { ++closed; }), {}, {}, {});
    // Passes the 10 s for which a show is tolerated. Otherwise the tenth click would come too
    // early and its fix would be skipped.
    Step(10.5);
    // A held button is one touch, however long it is held.
    engine::Input::ReportMouseButton(0, true);
    Step(2.0);
    engine::Input::ReportMouseButton(0, false);
    player_->Step(1.0 / 60.0);
    player_->Step(1.0 / 60.0);
    EXPECT_EQ(Hub().TouchCount(), 1);
    // Eight clicks bring the count from 1 to 9, which must not free the show; the ninth click of
    // this test is the tenth touch.
    for (int i = 0; i < 8; ++i)
        Click();
    EXPECT_EQ(Hub().vadCtr()->curVAD->adStatus, ADStatus::Showing);
    Click();
    EXPECT_EQ(Hub().TouchCount(), 10);
    EXPECT_EQ(Hub().vadCtr()->curVAD->adStatus, ADStatus::None);
    // A forced release only resets the unit. The close action is not run, because no close was
    // ever reported.
    EXPECT_EQ(closed, 0);
}

// Mended: the class-wide switches and the banner's request belong to one run.
TEST_F(AdHubTest, ASecondRunStartsWithNoneOfTheFirstRunsAdState) {
    sdk::MediationSdk::SetConfig(Quick());
    // These calls set the load switches and the banner request in the class-wide run state, not in
    // the hub object, which is why destroying the hub alone would not undo them.
    Hub().CheckLoadIAD();
    Hub().CheckLoadBAD({});
    Hub().CheckShowBAD();
    Hub().Init();
    ASSERT_TRUE(StepUntil([] { return Hub().HasIAD(); }, 1.0));
    // The first load has used up the flag, so finding it true again further down proves a reset
    // and not a value that never changed.
    EXPECT_FALSE(IADCtr::Loops().FirstLoad);
    testsupport::Forget<MgrADPro>();
    EXPECT_FALSE(IADCtr::Loops().BeginLoop);
    EXPECT_TRUE(IADCtr::Loops().FirstLoad);
    EXPECT_FALSE(BADCtr::Loops().BeginLoop);
    EXPECT_EQ(BaseBAD::lifeStatus(), BADLifeStatus::None);
    EXPECT_EQ(BADCtr::curBAD(), nullptr);
    // Hub() builds a new hub here, and it must wait for its own Init.
    EXPECT_FALSE(Hub().inited());
}

TEST_F(AdHubTest, ABannerAskedForBeforeTheHubStartsShowsWhenItFirstLoadsAfterItsBid) {
    sdk::MediationSdk::SetConfig(Quick());
    // Five frames of delay hold the bid open long enough for a banner that did not wait for it to
    // load first and break the order checked below.
    sdk::HeaderBiddingSdk::SetConfig({.bids = {sdk::BidOutcome::Win}, .answerFrames = 5});
    Hub().CheckShowBAD();
    // No banner unit exists yet, so the request is kept as a life status and carried out at the
    // first load.
    EXPECT_EQ(BaseBAD::lifeStatus(), BADLifeStatus::PrepareToShow);
    Hub().CheckLoadBAD({});
    Hub().Init();
    ASSERT_TRUE(StepUntil([] { return Hub().IsBannerShowing(); }, 2.0));
    EXPECT_TRUE(sdk::MediationSdk::BannerVisible());
    // The phone bids 320 x 50 with the phone slot, and the banner waits for the bid's answer.
    const Calls bids = sdk::HeaderBiddingSdk::Calls();
    ASSERT_GE(bids.size(), 1u);
    EXPECT_EQ(bids.front(), "loadBannerAd(320x50, slot of 36, LEVEL_PLAY)");
    EXPECT_EQ(sdk::HeaderBiddingSdk::LastSlotId(), ADConfig::APS_BANNER_PHONE());
    const Calls calls = sdk::MediationSdk::Calls();
    // Matches only the start of the entry, because the rest of it is the bid's data.
    const auto data = std::find_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("setNetworkData(APS", 0) == 0; });
    const auto load = std::find(calls.begin(), calls.end(), "loadBanner(Standard, adaptive, bottom)");
    ASSERT_NE(data, calls.end());
    ASSERT_NE(load, calls.end());
    // Both searches must have succeeded for this to mean anything: a missing load would be end(),
    // which every found entry precedes. The two assertions above exclude that.
    EXPECT_LT(data, load);
    EXPECT_EQ(ADConfig::BannerSize(), BADSize::AdaptivePhone);
    // An adaptive phone banner is 70 units high, and a unit is dpi / 160 pixels: 70 * 440 / 160 =
    // 192.5 px.
    EXPECT_FLOAT_EQ(ADConfig::BannerHeightInPixel(), 70.0f * 440.0f / 160.0f);
    // No unit id or key reaches the record.
    for (const std::string& c : calls) {
        // The record describes a key by its length, such as "key of 9", so these searches should
        // find nothing in any entry.
        EXPECT_EQ(c.find(ADConfig::BADUnit()), std::string::npos) << c;
        EXPECT_EQ(c.find(ADConfig::SDKKey()), std::string::npos) << c;
    }
}

TEST_F(AdHubTest, ATabletBidsWithTheTabletSizeAndSlot) {
    // At 160 dpi a pixel is one unit, so the 2048 px height is about 41 standard banners of 50,
    // well above the tablet threshold of 19. The screen is set before the first hub call because
    // the ad configuration is built for the run from it.
    engine::Screen::SetDpi(160.0f);
    engine::Screen::SetSize(1536, 2048);
    sdk::MediationSdk::SetConfig(Quick());
    Hub().CheckLoadBAD({});
    Hub().Init();
    ASSERT_TRUE(StepUntil([] { return !sdk::HeaderBiddingSdk::Calls().empty(); }, 1.0));
    EXPECT_EQ(sdk::HeaderBiddingSdk::Calls().front(), "loadBannerAd(728x90, slot of 36, LEVEL_PLAY)");
    EXPECT_EQ(sdk::HeaderBiddingSdk::LastSlotId(), ADConfig::APS_BANNER_PAD());
    EXPECT_TRUE(ADConfig::IsTablet());
}

// Mended: a first bid that never answers is given up after the banner time-out, as a failed bid.
TEST_F(AdHubTest, AFirstBidThatNeverAnswersLoadsTheBannerAfterTheRemoteTimeOut) {
    // The remote value is supplied through the prefs, under its own key, before the hub is first
    // used. The checks at 2.9 s and 3.2 s enclose these 3 s.
    engine::PlayerPrefs::SetInt(MgrRemoteConfig::Key_aps_banner_timeout_seconds, 3);
    sdk::MediationSdk::SetConfig(Quick());
    sdk::HeaderBiddingSdk::SetConfig({.bids = {sdk::BidOutcome::Silent}});
    Hub().CheckLoadBAD({});
    Hub().Init();
    Step(2.9);
    EXPECT_EQ(Sdk("loadBanner(Standard, adaptive, bottom)"), 0);
    Step(0.3);
    EXPECT_EQ(Sdk("loadBanner(Standard, adaptive, bottom)"), 1);
    // A failed bid starts the first load too.
    testsupport::Forget<MgrADPro>();
    // Clears the call record, so the count of 1 at the end belongs to the second half alone.
    engine::Seam<sdk::MediationSdk::State>::Reset();
    sdk::MediationSdk::SetConfig(Quick());
    sdk::HeaderBiddingSdk::SetConfig({.bids = {sdk::BidOutcome::Fail}, .answerFrames = 2});
    Hub().CheckLoadBAD({});
    Hub().Init();
    // The 3 s time-out is still in the prefs, so a load within 0.2 s can only come from the failed
    // answer and not from the time-out.
    Step(0.2);
    EXPECT_EQ(Sdk("loadBanner(Standard, adaptive, bottom)"), 1);
}

TEST_F(AdHubTest, TwoBannerLoadsWhileABidIsInFlightStartOneBid) {
    sdk::MediationSdkConfig config = Quick();
    config.banner.refreshSeconds = 0.05f; // the SDK refreshes faster than the bid answers
    sdk::MediationSdk::SetConfig(config);
    // The first bid wins; the one after the first loaded report stays in flight.
    sdk::HeaderBiddingSdk::SetConfig({.bids = {sdk::BidOutcome::Win, sdk::BidOutcome::Silent}, .answerFrames = 2});
    // Each loaded report asks for a bid for the next refresh. With a silent second bid, the
    // request must be ignored while that one is open, or every refresh would add another.
    Hub().CheckLoadBAD({});
    Hub().CheckShowBAD();
    Hub().Init();
    ASSERT_TRUE(StepUntil([] { return Hub().IsBannerShowing(); }, 1.0));
    Step(1.0);
    // The later reports (about 20 refreshes) find that bid in flight.
    EXPECT_EQ(sdk::HeaderBiddingSdk::Calls().size(), 2u);
    EXPECT_GT(Count(sdk::MediationSdk::Calls(), "loadBanner(Standard, adaptive, bottom)"), 0);
}

TEST_F(AdHubTest, TheMediationStartRetriesAfterItsBackOffAndReportsOnceEach) {
    testsupport::LogCapture log;
    sdk::MediationSdkConfig config = Quick();
    // Three failed starts and then a success, so the three waits between them can be measured and
    // the recovery observed.
    config.starts = {false, false, false, true};
    config.startError = "no network";
    sdk::MediationSdk::SetConfig(config);
    int started = 0;
    MgrMediation::Instance()->Init(true, engine::Action<>([&] { ++started; }));
    // Init only schedules the start; the SDK is first called in the next frame.
    EXPECT_EQ(Sdk("init(key of 9, , [Banner])"), 0);
    player_->Step(1.0 / 60.0);
    EXPECT_EQ(Sdk("init(key of 9, , [Banner])"), 1);
    // The first attempt has just been seen, so its time is entered by hand and the loop collects
    // the other three. Their waits add up to 30 s, well within the 100 s that 2000 frames of 0.05
    // s allow.
    std::vector<double> attempts{engine::Time::unscaledTime()};
    for (int frame = 0; frame < 2000 && attempts.size() < 4; ++frame) {
        player_->Step(0.05);
        if (Sdk("init(key of 9, , [Banner])") > static_cast<int>(attempts.size()))
            attempts.push_back(engine::Time::unscaledTime());
    }
    ASSERT_EQ(attempts.size(), 4u);
    // Attempt i follows i failures and waits 5 s for each: 5, 10 and 15 s. The 0.2 s of tolerance
    // is four frames.
    for (size_t i = 1; i < attempts.size(); ++i)
        EXPECT_NEAR(attempts[i] - attempts[i - 1], 5.0 * static_cast<double>(i), 0.2) << i;
    Step(0.5);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(MgrMediation::Instance()->Status(), MediationStatus::Success);
    int failedLines = 0;
    int reliveLines = 0;
    for (const auto& l : log.Lines()) {
        failedLines += l.message.find("Mediation failed: LevelPlay | no network") != std::string::npos ? 1 : 0;
        reliveLines += l.message.find("HHH--- LevelPlay: Mediation relive: LevelPlay") != std::string::npos ? 1 : 0;
    }
    // Three starts fail but the failure is logged once, and so is the recovery, so a long outage
    // does not fill the log.
    EXPECT_EQ(failedLines, 1);
    EXPECT_EQ(reliveLines, 1);
    // Each attempt repeats the privacy metadata, the header-bidding start and the SDK's start.
    EXPECT_EQ(Sdk("setConsent(false)"), 4);
    EXPECT_EQ(Count(sdk::HeaderBiddingSdk::Calls(), "Initialize(key of 36)"), 4);
    // The fixture destroys only the ad hub. These two singletons were created by the test itself
    // and would otherwise carry their status into the next one.
    MgrMediation::DestroySelf();
    MgrLevelPlay::DestroySelf();
}

TEST_F(AdHubTest, ThePrivacyChoiceReachesTheMediationAsItsMetadata) {
    using Meta = std::vector<std::pair<std::string, std::string>>;
    // The same eleven entries are expected whatever the choice; only the do_not_sell entry before
    // them follows it. The vectors are compared in order, so the sequence of calls is checked too.
    const Meta children = {{"is_child_directed", "false"},   {"AppLovin_AgeRestrictedUser", "false"},
                           {"DT_IsChild", "false"},          {"DT_COPPA", "false"},
                           {"AdMob_TFCD", "false"},          {"AdMob_TFUA", "false"},
                           {"AdMob_MaxContentRating", "MAX_AD_CONTENT_RATING_G"},
                           {"Vungle_coppa", "false"},        {"Mintegral_COPPA", "false"},
                           {"Pangle_COPPA", "0"},            {"DeskNet_COPPA", "false"}};
    for (const bool deny : {true, false}) {
        // Without a fresh SDK state the second pass would still hold the metadata and consent
        // calls of the first.
        engine::Seam<sdk::MediationSdk::State>::Reset();
        MgrLevelPlay::Instance()->configSDK(deny);
        Meta expected = {{"do_not_sell", deny ? "true" : "false"}};
        expected.insert(expected.end(), children.begin(), children.end());
        EXPECT_EQ(sdk::MediationSdk::MetaData(), expected) << deny;
        // A refusal sends consent as false once. When nothing is denied, no such call may appear.
        EXPECT_EQ(Sdk("setConsent(false)"), deny ? 1 : 0);
    }
    MgrLevelPlay::DestroySelf();
}

TEST_F(AdHubTest, UnitIdsComeFromTheSettingsAndOnlyTheOtherMediationHasNone) {
    EXPECT_EQ(ADConfig::MediType(), MediationType::LevelPlay);
    // The ids are checked by length and not by value, so none of them is written into the test.
    EXPECT_EQ(ADConfig::IADUnit().size(), 16u);
    EXPECT_EQ(ADConfig::VADUnit().size(), 16u);
    EXPECT_EQ(ADConfig::BADUnit().size(), 16u);
    EXPECT_EQ(ADConfig::SDKKey().size(), 9u);
    EXPECT_NE(ADConfig::IADUnit(), "12345");
    LvpInterstitialAd unit(ADConfig::IADUnit());
    EXPECT_EQ(unit.ad->unitId(), ADConfig::IADUnit());
}

// The unit is driven directly, without hub or controller, so its load and show are answered only
// by the SDK as the player steps.
TEST_F(AdHubTest, TheBannerObjectUnitLoadsItsOwnBannerAndAnSdkWithoutAnAdaptiveSizeFailsTheHeightRule) {
    sdk::MediationSdkConfig config = Quick();
    config.banner.adaptiveHeight = -1.0f;
    sdk::MediationSdk::SetConfig(config);
    LvpBAD unit(ADConfig::BADUnit(), BADSize::AdaptivePhone);
    // The SDK's -1 is passed on unchanged, not replaced by a default. The caller must therefore
    // run the height rule, which rejects it for lying outside 50 to 70.
    const float height = unit.inner_adaptive_height_after_init(BADSize::AdaptivePhone);
    EXPECT_FLOAT_EQ(height, -1.0f);
    EXPECT_FALSE(BannerSizeUtil::IsHeightValidForBannerSize(height, BADSize::AdaptivePhone));
    // Showing before loading is deliberate: the unit remembers the request and carries it out when
    // the load is reported.
    unit.show();
    unit.load();
    ASSERT_TRUE(StepUntil([&] { return unit.loadStatus == BADLoadStatus::Loaded; }, 1.0));
    EXPECT_TRUE(unit.isShowing());
    const Calls calls = sdk::MediationSdk::Calls();
    // If the show were missing, its search would give end() and this comparison would still hold,
    // so the next line is needed to prove that it was called.
    EXPECT_LT(std::find(calls.begin(), calls.end(), "BannerAd.LoadAd()"), std::find(calls.begin(), calls.end(), "BannerAd.ShowAd()"));
    EXPECT_NE(std::find(calls.begin(), calls.end(), "BannerAd.ShowAd()"), calls.end());
}

} // namespace
} // namespace game
