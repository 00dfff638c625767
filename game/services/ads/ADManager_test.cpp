#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "game/framework/testing/BindFake.h"
#include "game/services/startup/ServicesPorts.h"
#include "game/coreplay/level/CoreplayEventHub.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/framework/testing/Forget.h"
#include "game/framework/ui/ScreenAdapter.h"
#include "game/services/ads/ADManager.h"
#include "game/services/ads/MgrADPro.h"
#include "game/shell/ads/ADPlacement.h"
#include "sdk/mediation/MediationSdk.h"

namespace game {
namespace {

class ADManagerTest : public ::testing::Test {
protected:
    // The event hubs are cleared before the player is built, and the save is initialised before
    // CoreplayMgr is first asked for its game data. The prefs folder is a member, so it is already
    // in place when this body runs.
    ADManagerTest() {
        engine::Seam<AppEventHub::State>::Reset();
        engine::Seam<CoreplayEventHub::State>::Reset();
        player_ = std::make_unique<engine::Player>();
        SaveLoadMgr::Instance()->Initialize();
        testsupport::Forget<CoreplayMgr>();
        testsupport::Forget<MgrADPro>();
        testsupport::Forget<ADManager>();
    }
    ~ADManagerTest() override {
        // The manager goes first, while the hubs it registered with still stand, because its
        // destructor unregisters from them.
        testsupport::Forget<ADManager>();
        testsupport::Forget<MgrADPro>();
        testsupport::Forget<CoreplayMgr>();
        engine::Seam<CoreplayEventHub::State>::Reset();
        player_.reset();
        engine::Seam<AppEventHub::State>::Reset();
    }
    // Writes the count without raising an event, so the load loops do not move until Init or a won
    // level reads it.
    static void SetPlayed(int32_t played) { CoreplayMgr::Instance().gameData->playedLevelCount = played; }
    static ADManager& ads() { return ADManager::Instance(); }
    static MgrADPro& hub() { return *MgrADPro::Instance(); }
    static bool IADLoop() { return IADCtr::Loops().BeginLoop; }
    static bool BADLoop() { return BADCtr::Loops().BeginLoop; }
    static bool VADLoop() { return VADCtr::Loops().BeginLoop; }

    engine::PrefsTestFolder folder_;
    std::unique_ptr<engine::Player> player_;
};

TEST_F(ADManagerTest, LoadLoopsSwitchOnByPlayedLevelsAtStartAndAfterEachWin) {
    struct Case {
        int32_t played;
        bool iad;
        bool bad;
    };
    // The rows sit on both sides of the thresholds: 2 starts neither loop, 3 the interstitial's, 4
    // the banner's too. The video loop is expected in every row.
    for (const Case& c : std::vector<Case>{{2, false, false}, {3, true, false}, {4, true, true}}) {
        testsupport::Forget<MgrADPro>();
        testsupport::Forget<ADManager>();
        SetPlayed(c.played);
        ads().Init();
        EXPECT_EQ(IADLoop(), c.iad) << c.played;
        EXPECT_EQ(BADLoop(), c.bad) << c.played;
        EXPECT_TRUE(VADLoop()) << c.played;
        EXPECT_FALSE(hub().inited()); // the hub itself starts only with the mediation SDK
    }
    // A win that makes 4 played switches the banner on too.
    testsupport::Forget<MgrADPro>();
    testsupport::Forget<ADManager>();
    // Init at 2 registers the win listener but asks for neither loop. Raising the count to 4
    // changes nothing by itself, so the loops checked below must come from the win event.
    SetPlayed(2);
    ads().Init();
    SetPlayed(4);
    CoreplayEventHub::Instance().Trigger(CoreplayEvent::GameWinPure);
    EXPECT_TRUE(IADLoop());
    EXPECT_TRUE(BADLoop());
}

TEST_F(ADManagerTest, BeforeTheSdkStartsNoInterstitialShowsAndItsEndActionRunsAtOnce) {
    // Ten levels pass the count check, so the refusal comes from the hub having no interstitial.
    SetPlayed(10);
    ads().Init();
    EXPECT_FALSE(ads().CheckCanShowIAD());
    int ended = 0;
    ads().ShowInterstitial(ADPlacement::IAD_NUT_RESTART, engine::Action<>([&] { ++ended; }));
    // Checked without stepping the player: a refused request runs its end action inside the call,
    // not through the touch lock.
    EXPECT_EQ(ended, 1);
    ads().ShowInterstitial(ADPlacement::IAD_COLD_BOOT, {}); // no end action: nothing to run
    // The screens below the services reach the same policy through their port, and no advert
    // once the manager is gone.
    AdPolicyPort& policy = testsupport::BindFake<AdPolicyPort, AdPolicy>();
    policy.ShowInterstitial(ADPlacement::IAD_NUT_RESTART, engine::Action<>([&] { ++ended; }));
    EXPECT_EQ(ended, 2);
    testsupport::Forget<ADManager>();
    // Without a manager the port refuses adverts but still runs the end action, so a screen's flow
    // goes on.
    EXPECT_FALSE(policy.CheckCanShowIAD());
    policy.ShowInterstitial(ADPlacement::IAD_NUT_RESTART, engine::Action<>([&] { ++ended; }));
    EXPECT_EQ(ended, 3);
    // The port was bound to a fake for this test only and must not carry over into the next.
    engine::Seam<AdPolicyPort>::Reset();
}

TEST_F(ADManagerTest, RewardedRequestWithoutAVideoGrantsNothing) {
    SetPlayed(10);
    ads().Init();
    int rewarded = 0;
    for (int tap = 0; tap < 2; ++tap)
        ads().ShowVideoOnlyReward(ADPlacement::VAD_UNDO_FIVE, engine::Action<>([&] { ++rewarded; }));
    // Three seconds is longer than both close checks of a shown video, about 2.2 s, so a reward
    // granted late would be seen too.
    player_->Step(3.0f);
    EXPECT_EQ(rewarded, 0);
}

TEST_F(ADManagerTest, BannerRequestsWaitForTheUnitAndOptionalAdsCanBeRemoved) {
    SetPlayed(3);
    ads().Init();
    EXPECT_FALSE(ads().CheckCanShowBAD());
    ads().TryShowBanner();
    // With 3 levels played the policy stops the request before the hub, so not even a waiting
    // status is left behind.
    EXPECT_EQ(BaseBAD::lifeStatus(), BADLifeStatus::None);
    SetPlayed(4);
    ads().TryShowBanner();
    // No banner unit exists yet, so the request is kept as a life status; the hide request below
    // replaces it.
    EXPECT_EQ(BaseBAD::lifeStatus(), BADLifeStatus::PrepareToShow);
    EXPECT_FALSE(ads().IsBannerShowing());
    ads().HideBanner();
    EXPECT_EQ(BaseBAD::lifeStatus(), BADLifeStatus::PrepareToHide);
    // At 4 levels this switches the banner loop on as well, so the two false results below show
    // that RemoveOptionalAds stopped running loops.
    ads().OnGameWin();
    ads().RemoveOptionalAds();
    EXPECT_FALSE(IADLoop());
    EXPECT_FALSE(BADLoop());
    EXPECT_EQ(BaseBAD::lifeStatus(), BADLifeStatus::PrepareToDestroy);
    EXPECT_TRUE(VADLoop());
}

TEST_F(ADManagerTest, TheHubsBannerAreaFollowsTheDeviceAndTheLevelScreenKeepsTheDefaultArea) {
    // The adapter stays at 1920 px high while the rows change only the engine's screen, so the
    // level screen's expected height is the same in each row.
    engine::Seam<ScreenAdapter::State>::Get().adapter =
        std::make_unique<ScreenAdapter>(ScreenAdapter::ScreenMetrics{1080.0f, 1920.0f, 440.0f, {0, 0, 1080.0f, 1920.0f}});
    const float canvasHeight = ScreenAdapter::Instance().CanvasHeight;
    // The hub's area is expected in pixels, scaled by dpi / 160: at 440 dpi 70 units become 70 x
    // 2.75 = 192.5 px, at 160 dpi 70 and 90 stay as they are.
    struct Case {
        float dpi;
        int32_t heightPixels;
        float bannerPixels;
        bool pad;
    };
    // No dpi: the device is not recognised and the default area is kept; 1920 px at 440 dpi is 43.6
    // phone banners tall, a phone with the adaptive 70 units; at 160 dpi 38.4, still a phone.
    for (const Case& c : std::vector<Case>{{0.0f, 1920, 150.0f, false}, {440.0f, 1920, 70.0f * 440.0f / 160.0f, false},
                                           {160.0f, 600, 70.0f, false}, {160.0f, 1600, 90.0f, true}}) {
        engine::Screen::SetDpi(c.dpi);
        engine::Screen::SetSize(1080, c.heightPixels);
        testsupport::Forget<MgrADPro>(); // the configuration is built once per run
        EXPECT_FLOAT_EQ(hub().GetBannerAreaHeightInPixel(0.0f), c.bannerPixels) << c.dpi;
        EXPECT_FLOAT_EQ(ads().GetBannerHeight(), 150.0f * canvasHeight / 1920.0f) << c.dpi;
        EXPECT_EQ(ads().CheckIsPad(), c.pad) << c.dpi;
    }
    // Both screen seams are global; left as they are, they would give later tests the last row's
    // tablet.
    engine::Seam<engine::Screen::State>::Reset();
    engine::Seam<ScreenAdapter::State>::Reset();
}

// Writes each notification with the listener's name into a list shared by the test, so one list
// shows who was told what.
class Listener : public IVideoStateChange {
public:
    explicit Listener(std::vector<std::string>& calls, std::string name, bool throws = false)
        : calls_(calls), name_(std::move(name)), throws_(throws) {}
    void SetHasVideoState() override {
        // Recorded before the throw, so the list shows that the failing listener was reached.
        calls_.push_back(name_ + " has");
        if (throws_) throw std::runtime_error("listener failed");
    }
    void SetNoVideoState() override { calls_.push_back(name_ + " none"); }

private:
    std::vector<std::string>& calls_;
    std::string name_;
    bool throws_;
};

TEST_F(ADManagerTest, VideoListenersAreToldOnceEachAndAFailingOneDoesNotStopTheRest) {
    ads().Init();
    std::vector<std::string> calls;
    Listener failing(calls, "a", true);
    Listener plain(calls, "b");
    ads().Register(&failing);
    // The second registration and the null one below must leave no trace: the set holds each
    // pointer once, and null is turned away.
    ads().Register(&failing);
    ads().Register(&plain);
    ads().Register(nullptr);
    testsupport::LogCapture log;
    // Raises the video event directly, which reaches the manager through the registration made in
    // Init; no SDK is needed.
    BaseVAD::OnADEvent().Invoke(true);
    // Listeners are kept in an unordered set, so the calls are sorted before they are compared.
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"a has", "b has"}));
    EXPECT_TRUE(log.Contains("listener failed"));
    calls.clear();
    ads().UnRegister(&failing);
    BaseVAD::OnADEvent().Invoke(false);
    // RefreshState answers the listener it is given even though that one is no longer registered.
    // The hub has no video, so it reports none. Only one listener was told before it, so the order
    // is fixed and needs no sorting.
    ads().RefreshState(&failing);
    EXPECT_EQ(calls, (std::vector<std::string>{"b none", "a none"}));
}

TEST_F(ADManagerTest, ViewLockEndsAfterItsRealSecondsAndATenthOfGameTime) {
    int ended = 0;
    ads().LockViewForRealSeconds(1.0f, engine::Action<>([&] { ++ended; }));
    player_->Step(0.5f);
    player_->Step(0.5f);
    // The real second has passed, but the tenth of game time has not: 0.05 s is still short of it,
    // and 0.05 + 0.06 = 0.11 s goes past it.
    EXPECT_EQ(ended, 0);
    player_->Step(0.05f);
    EXPECT_EQ(ended, 0);
    player_->Step(0.06f);
    player_->Step(0.01f);
    EXPECT_EQ(ended, 1);
}

// With the hub started on the stand-in SDK.
class ADManagerOnSdkTest : public ADManagerTest {
protected:
    // The SDK settings must be in place before hub().Init() starts the SDK. Ten played levels let
    // Init switch on all three load loops first, so units can load as soon as the hub runs.
    ADManagerOnSdkTest() {
        engine::Seam<sdk::MediationSdk::State>::Reset();
        sdk::MediationSdkConfig config;
        config.interstitial.loadFrames = 1;
        config.rewarded.loadFrames = 1;
        config.rewarded.adSeconds = 0.5f;
        sdk::MediationSdk::SetConfig(config);
        SetPlayed(10);
        ads().Init();
        hub().Init();
    }
    // Runs before the base destructor, so the manager and the hub are dropped while the SDK state
    // they used still exists.
    ~ADManagerOnSdkTest() override {
        testsupport::Forget<ADManager>();
        testsupport::Forget<MgrADPro>();
        engine::Seam<sdk::MediationSdk::State>::Reset();
    }
    // Gives up after 600 frames, 10 s of game time. The condition is asked once more for the
    // result, so it must have no side effects.
    template <class P> bool StepUntil(P done) {
        for (int i = 0; i < 600 && !done(); ++i)
            player_->Step(1.0 / 60.0);
        return done();
    }
};

TEST_F(ADManagerOnSdkTest, AnAllowedInterstitialRunsItsEndActionAfterTheLockWhateverTheAdvertDoes) {
    ASSERT_TRUE(StepUntil([] { return ads().HasIAD(); }));
    // Allowed straight away because the fixture's new manager starts with its stamp 60 s in the
    // past, beyond the default interval of 10 s.
    ASSERT_TRUE(ads().CheckCanShowIAD());
    int ended = 0;
    ads().ShowInterstitial(ADPlacement::IAD_NUT_RESTART, engine::Action<>([&] { ++ended; }));
    EXPECT_TRUE(sdk::MediationSdk::AdvertOnScreen());
    player_->Step(1.0);
    // One second ends only the real-time part of the lock; the three short steps below supply the
    // remaining tenth.
    EXPECT_EQ(ended, 0);
    player_->Step(0.05);
    player_->Step(0.06);
    player_->Step(0.01);
    EXPECT_EQ(ended, 1);
    // Still showing: the end action did not wait for the close. The next one waits its interval.
    EXPECT_TRUE(sdk::MediationSdk::AdvertOnScreen());
    EXPECT_FALSE(ads().CheckCanShowIAD());
}

// Each row from a fresh run: whether the close comes 0.6 s into the video; the reward was reported at 0.5 s.
class VideoCloseTest : public ADManagerOnSdkTest, public ::testing::WithParamInterface<bool> {};

TEST_P(VideoCloseTest, AVideoClosedWithinTheFirstSecondLogsNoLateCloseAndOneNeverClosedDoes) {
    const bool closes = GetParam();
    testsupport::LogCapture log;
    ASSERT_TRUE(StepUntil([] { return ads().HasVideo(); }));
    int rewarded = 0;
    ads().ShowVideoOnlyReward(ADPlacement::VAD_SCREW_ONE, engine::Action<>([&] { ++rewarded; }));
    // 36 frames are 0.6 s, just past the video's 0.5 s, so the reward has been reported but no
    // close has come.
    for (int i = 0; i < 36; ++i)
        player_->Step(1.0 / 60.0);
    // The close is delivered by hand through the unit's callback, so each row decides whether
    // there is one.
    if (closes) hub().vadCtr()->curVAD->radCallback->onAdClosed("DeskNet");
    // Another 2.5 s brings the total to 3.1 s, past the second close check at about 2.2 s, where
    // the error is logged.
    for (int i = 0; i < 150; ++i)
        player_->Step(1.0 / 60.0);
    // The reward reaches the caller only with the close: without one it is still 0 here although
    // the video has finished.
    EXPECT_EQ(rewarded, closes ? 1 : 0);
    EXPECT_EQ(log.Contains("video closeExecute over 2 sec"), !closes);
    // A late close still rewards.
    if (!closes) hub().vadCtr()->curVAD->radCallback->onAdClosed("DeskNet");
    // Holds for both rows: the closed video was not rewarded a second time, and the unclosed one
    // was rewarded once its close came.
    EXPECT_EQ(rewarded, 1);
}

INSTANTIATE_TEST_SUITE_P(Closes, VideoCloseTest, ::testing::Bool());

} // namespace
} // namespace game
