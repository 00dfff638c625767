/*
 * Runs the covers and the focus controller against a real player, stepped by hand, with the
 * services, notifications and adverts behind fakes. The base fixture brings up the UI manager and
 * clears shared state before and after a test, because the covers, the event hub and the
 * controller live in statics. Tests then step a known number of frames and compare callbacks,
 * active flags, bundle holds and the call log with the durations of the fades and clips. The focus
 * tests add the splash and an initialised controller, and drive it by triggering pause and resume
 * on the event hub.
 */
#include "game/framework/testing/BindFake.h"
#include "game/shell/launch/LoadingMasks.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimationTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/core/Time.h"
#include "engine/core/WorkerPool.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/system/DateTime.h"
#include "engine/ui/UIObjects.h"
#include "engine/ui/UITypes.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/settings/LocalAssetKeys.h"
#include "game/assetbundles/testing/LocalizationTestBundles.h"
#include "game/framework/FrameworkComponentTypes.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/testing/Forget.h"
#include "game/framework/ui/ScreenAdapter.h"
#include "game/shell/events/ShellPorts.h"
#include "game/shell/launch/AppFocusCtrl.h"
#include "game/shell/ShellComponentTypes.h"
#include "game/shell/events/ShellPorts.h"
#include "game/shell/testing/ServiceCalls.h"
#include "game/shell/ui/UIManager.h"

namespace game {
namespace {

using testsupport::ServiceCall;
using testsupport::ServiceCallLog;

// An ad policy with an interstitial ready that records what it was asked, at which frame.
class ReadyAds : public AdPolicyPort {
public:
    bool CheckCanShowIAD() override { return true; }
    // Runs the end action before returning, as an advert that closes at once would, so the code
    // waiting for it goes on within the same frame.
    void ShowInterstitial(const std::string& pos, const engine::Action<>& endAction) override {
        asked.push_back(pos);
        askedAt.push_back(engine::Time::time());
        if (endAction) endAction();
    }
    std::vector<std::string> asked;
    std::vector<double> askedAt;
};

// The services as the focus controller reaches them, written to the shell's call log.
class LoggedServices : public ServicesPort {
public:
    void LogHotStart() override { ServiceCallLog::Record("GameAnalytics.LogHotStart"); }
    // The order of the parameters matters: the clock test reads the play time as the second entry,
    // parameters[1].
    void LogExitToBack(int64_t seconds) override {
        ServiceCallLog::Record("GameAnalytics.LogExitToBack", {{"event", "E_T_B"}, {"GameTime", std::to_string(seconds)}});
    }
    void SendCacheEventToServer() override { ServiceCallLog::Record("EventSender.SendCacheEventToServer"); }
};

// Holds the bundles, the player and the UI manager that the covers need. The UI manager supplies
// the Top layer under which the scene cover is made.
class LoadingMasksTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(540, 960);
        // Singletons and seams outlive a test, so they are cleared here as well as in TearDown.
        // Values left by another suite in the same process then cannot reach the checks below.
        engine::Seam<ScreenAdapter::State>::Reset();
        testsupport::Forget<LocalizationManager>();
        engine::Seam<AppEventHub::State>::Reset();
        testsupport::Forget<AppFocusCtrl>();
        ServiceCallLog::Calls().clear();
        testsupport::BindFake<ServicesPort, LoggedServices>();
        testsupport::BindFake<NotificationPort, testsupport::RecordingNotifications>();
        // The component types are registered before anything is made from a prefab, since a cover
        // is found on its copy by its component type.
        engine::UITypes::Register();
        engine::AnimationTypes::Register();
        FrameworkComponentTypes::Register();
        ShellComponentTypes::Register();
        player_ = std::make_unique<engine::Player>();
        mgr_ = UIManager::Instance();
        // Initialize is a coroutine, so frames have to pass before its layer roots can be relied
        // on. There is no UI camera here, hence the null.
        mgr_->StartCoroutine(mgr_->Initialize(nullptr));
        Frames(3);
    }
    void TearDown() override {
        engine::Seam<AdPolicyPort>::Reset();
        engine::Seam<ServicesPort>::Reset();
        engine::Seam<NotificationPort>::Reset();
        // The player is dropped while the controller, the event hub and the screen adapter still
        // exist, and their state is cleared only afterwards.
        player_.reset();
        testsupport::Forget<AppFocusCtrl>();
        engine::Seam<AppEventHub::State>::Reset();
        testsupport::Forget<LocalizationManager>();
        engine::Seam<ScreenAdapter::State>::Reset();
        engine::Seam<engine::Screen::State>::Reset();
    }
    // Waiting for the workers before a step means background work has finished when the frame
    // runs, so frame counts do not depend on thread timing. With the default step, 6 frames are
    // 0.1 s and 30 frames are 0.5 s.
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) {
            engine::WorkerPool::Shared().WaitIdle();
            player_->Step(dt);
        }
    }
    // The number of manual loads still held on a bundle. A key with no loader counts as 0, so a
    // bundle fully given back reads the same as one never loaded.
    static int32_t Holds(const std::string& key) {
        const auto& loaders = LocalAssetBundleMgr::assetBundleDic();
        const auto it = loaders.find(key);
        return it == loaders.end() ? 0 : it->second->manuallyLoadCount;
    }

    // Declared before the player, so it is built first and destroyed after it.
    testsupport::LocalizationTestBundles bundles_;
    std::unique_ptr<engine::Player> player_;
    UIManager* mgr_ = nullptr;
};

// Two hides share one fade: both callbacks run at its end in the order they were added, and the
// single hold on the bundle is released once.
TEST_F(LoadingMasksTest, ASecondHideOfTheLaunchCoverWaitsForTheFirstFadeAndGivesTheBundleBackOnce) {
    engine::GameObject* launchCanvas = engine::UIObjects::Create("LaunchCanvas");
    LaunchLoadingMask::CreateInstance(launchCanvas->transform());
    ASSERT_NE(LaunchLoadingMask::Instance(), nullptr);
    EXPECT_EQ(Holds(LocalAssetKeys::LaunchLoadingMask.key), 1);
    LaunchLoadingMask::ShowLaunchLoading({});
    std::vector<int> ended;
    LaunchLoadingMask::HideLaunchLoading([&] { ended.push_back(1); });
    // 6 frames are 0.1 s of the 0.3 s fade, so the second hide arrives while the first is still
    // running and neither callback may have run.
    Frames(6);
    LaunchLoadingMask::HideLaunchLoading([&] { ended.push_back(2); });
    EXPECT_TRUE(ended.empty());
    // Capturing starts before the fade ends, so a warning logged while the cover is destroyed and
    // its bundle released would be counted.
    testsupport::LogCapture log;
    Frames(30);
    EXPECT_EQ(ended, (std::vector<int>{1, 2}));
    EXPECT_EQ(LaunchLoadingMask::Instance(), nullptr);
    EXPECT_EQ(Holds(LocalAssetKeys::LaunchLoadingMask.key), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_TRUE(engine::FindObjectsOfType<LaunchLoadingMask>(true).empty());
    // Gone, it only calls back.
    bool again = false;
    LaunchLoadingMask::HideLaunchLoading([&] { again = true; });
    EXPECT_TRUE(again);
}

// The expected scale is the canvas height over 2340, limited to 1. A canvas 1080 wide and 1920
// high gives 1920 / 2340, about 0.82. The 720 by 1600 screen becomes 1080 by 2400 in canvas units,
// where the ratio would exceed 1 and the scale stays at 1.
TEST_F(LoadingMasksTest, TheLaunchCoversBottomPictureShrinksOnlyOnCanvasesBelowItsDesignHeight) {
    // Canvas heights: 1920 (the design's own shape), 2340 (the picture's height) and 2400.
    struct Case {
        float screenWidth;
        float screenHeight;
        float expectedScale;
    };
    const Case cases[] = {
        {1080.0f, 1920.0f, 1920.0f / 2340.0f},
        {1080.0f, 2340.0f, 1.0f},
        {720.0f, 1600.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenHeight);
        // The adapter for this screen must be in place before the cover is made, because the scale
        // is read straight after CreateInstance with no frame in between.
        engine::Seam<ScreenAdapter::State>::Get().adapter = std::make_unique<ScreenAdapter>(
            ScreenAdapter::ScreenMetrics{c.screenWidth, c.screenHeight, 440.0f, {0, 0, c.screenWidth, c.screenHeight}});
        engine::GameObject* launchCanvas = engine::UIObjects::Create("LaunchCanvas");
        LaunchLoadingMask::CreateInstance(launchCanvas->transform());
        LaunchLoadingMask* cover = LaunchLoadingMask::Instance();
        ASSERT_NE(cover, nullptr);
        ASSERT_TRUE(cover->m_BottomBgTrans);
        const glm::vec3 scale = cover->m_BottomBgTrans->localScale();
        EXPECT_FLOAT_EQ(scale.x, c.expectedScale);
        EXPECT_FLOAT_EQ(scale.y, c.expectedScale);
        EXPECT_FLOAT_EQ(scale.z, c.expectedScale);
        // This ends the cover without HideLaunchLoading, so the bundle hold that hiding would give
        // back is released by hand. The instance has to read null again before the next case makes
        // its own cover.
        engine::DestroyImmediate(launchCanvas);
        LocalAssetBundleMgr::ReleaseAsset(LocalAssetKeys::LaunchLoadingMask.key, false);
        EXPECT_EQ(LaunchLoadingMask::Instance(), nullptr);
    }
}

TEST_F(LoadingMasksTest, CoversWithoutAnInstanceCallBackAtOnceAndTheSplashDoesNothing) {
    int calls = 0;
    LaunchLoadingMask::ShowLaunchLoading([&] { ++calls; });
    LaunchLoadingMask::HideLaunchLoading([&] { ++calls; });
    SceneLoadingMask::ShowSceneLoading([&] { ++calls; });
    SceneLoadingMask::HideSceneLoading([&] { ++calls; });
    EXPECT_EQ(calls, 4);
    HotLaunchMask::ShowHotLaunch(0.5f, [&] { ++calls; }, [&] { ++calls; });
    Frames(60);
    EXPECT_EQ(calls, 4);
}

TEST_F(LoadingMasksTest, TheSceneCoverShowsWithItsClipAndHidingANeverShownOneCallsBackAtOnce) {
    SceneLoadingMask::CreateInstance();
    SceneLoadingMask* cover = SceneLoadingMask::Instance();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->transform()->parent(), mgr_->GetLayerRootTrans(UILayer::Top));
    bool hidden = false;
    // The cover exists but has not been shown, so there is nothing to play out and the callback
    // must come without a frame being stepped.
    SceneLoadingMask::HideSceneLoading([&] { hidden = true; });
    EXPECT_TRUE(hidden);
    bool shown = false;
    SceneLoadingMask::ShowSceneLoading([&] { shown = true; });
    EXPECT_TRUE(cover->gameObject()->activeSelf());
    // 10 frames are about 0.17 s, short of the 0.25 s loading time. The next 15 bring it to about
    // 0.42 s, past it.
    Frames(10);
    EXPECT_FALSE(shown);
    Frames(15);
    EXPECT_TRUE(shown);
    hidden = false;
    SceneLoadingMask::HideSceneLoading([&] { hidden = true; });
    Frames(40);
    EXPECT_TRUE(hidden);
    // Hiding only switches the scene cover off. The instance stays for the next scene change,
    // unlike the launch cover, which is destroyed.
    EXPECT_FALSE(cover->gameObject()->activeSelf());
}

TEST_F(LoadingMasksTest, TheSplashAsksForItsInterstitialWhenItHasOpenedNotWhenItCloses) {
    // The fake is kept by reference so that its record can be read after the splash has closed.
    ReadyAds& ads = testsupport::BindFake<AdPolicyPort, ReadyAds>();
    HotLaunchMask::CreateInstance();
    ASSERT_NE(HotLaunchMask::Instance(), nullptr);
    const double start = engine::Time::time();
    bool closed = false;
    HotLaunchMask::ShowHotLaunch(0.5f, {}, [&] { closed = true; });
    // 90 frames are 1.5 s, enough for the 0.3 s opening, the 0.5 s wait and the closing clip. Had
    // the advert been asked for at the close, its time would be near 0.8 s instead of 0.3 s.
    Frames(90);
    EXPECT_TRUE(closed);
    ASSERT_EQ(ads.asked, std::vector<std::string>{"IWB"});
    // The open clip lasts 0.3 s; the close comes 0.5 s after that.
    EXPECT_NEAR(ads.askedAt[0] - start, 0.3, 0.05);
    EXPECT_FALSE(HotLaunchMask::Instance()->gameObject()->activeSelf());
}

class AppFocusTest : public LoadingMasksTest {
protected:
    // The base set-up must come first: it forgets the controller and resets the event hub, which
    // would undo an earlier Init.
    void SetUp() override {
        LoadingMasksTest::SetUp();
        testsupport::BindFake<AdPolicyPort, ReadyAds>();
        HotLaunchMask::CreateInstance();
        AppFocusCtrl::Instance().Init();
    }
    // Away for `seconds` of the monotonic clock.
    void Away(double seconds) {
        // One long frame moves the engine clock by the whole absence. The tests look at the splash
        // right after the resume, so the controller has to decide within that trigger.
        AppEventHub::Instance().Trigger(AppEvent::OnAppPause);
        Frames(1, seconds);
        AppEventHub::Instance().Trigger(AppEvent::OnAppResume);
    }
    bool SplashShown() const { return HotLaunchMask::Instance()->gameObject()->activeSelf(); }
};

// The limit includes its own value: 9.9 s away shows nothing and 10.0 s shows the splash. The
// hot-start log, the cancelled reminders and the sending of cached events happen on both returns,
// with or without a splash.
TEST_F(AppFocusTest, TheSplashShowsAfterTenSecondsAwayAndNotBefore) {
    Away(9.9);
    EXPECT_FALSE(SplashShown());
    Away(10.0);
    EXPECT_TRUE(SplashShown());
    EXPECT_EQ(ServiceCallLog::Count("GameAnalytics.LogHotStart"), 2);
    EXPECT_EQ(ServiceCallLog::Count("NotificationMgr.CancelAllNotifications"), 2);
    // Each pause queues the reminders before it schedules them.
    std::vector<std::string> reminders;
    for (const ServiceCall& c : ServiceCallLog::Calls())
        if (c.name.starts_with("NotificationMgr.")) reminders.push_back(c.name);
    EXPECT_EQ(reminders, (std::vector<std::string>{"NotificationMgr.JoinBaseNotifications", "NotificationMgr.SendAll",
                                                   "NotificationMgr.CancelAllNotifications",
                                                   "NotificationMgr.JoinBaseNotifications", "NotificationMgr.SendAll",
                                                   "NotificationMgr.CancelAllNotifications"}));
    EXPECT_EQ(ServiceCallLog::Count("EventSender.SendCacheEventToServer"), 2);
}

// The reason is used up by the return it explains. The first 30 s absence shows no splash and sets
// the reason back to None, so an equal second absence counts as a real one.
TEST_F(AppFocusTest, AKnownReasonCoversOneReturnOnly) {
    AppFocusCtrl::Instance().SetLoseFocusType(AppLeaveReason::Ads);
    Away(30.0);
    EXPECT_FALSE(SplashShown());
    EXPECT_EQ(AppFocusCtrl::Instance().curLoseFocusType, AppLeaveReason::None);
    Away(30.0);
    EXPECT_TRUE(SplashShown());
}

// Goes through three refusals in turn. The 20 s absences are well over the limit, so time alone
// would have shown the splash.
TEST_F(AppFocusTest, NoSplashWithoutAPauseUnderTheTouchMaskOrWithoutAnInterstitial) {
    AppEventHub::Instance().Trigger(AppEvent::OnAppResume);
    EXPECT_FALSE(SplashShown());
    mgr_->AddTouchMask();
    Away(20.0);
    EXPECT_FALSE(SplashShown());
    // The mask is lifted before the advert fake is removed, so the last absence fails for the lack
    // of an interstitial alone.
    mgr_->RemoveTouchMask();
    engine::Seam<AdPolicyPort>::Reset();
    Away(20.0);
    EXPECT_FALSE(SplashShown());
}

// The wall clock moves from 1:59:59 to 3:00:01, which is 3602 s, while the engine clock moves 2 s.
// Only the first figure would pass the 10 s limit.
TEST_F(AppFocusTest, AClockChangeWhileAwayDoesNotStretchTheAbsence) {
    // The wall clock jumps an hour ahead (a time-zone change) during a two-second absence.
    engine::DateTime::SetClockSource([] { return engine::DateTime(2026, 3, 29, 1, 59, 59); });
    AppEventHub::Instance().Trigger(AppEvent::OnAppPause);
    engine::DateTime::SetClockSource([] { return engine::DateTime(2026, 3, 29, 3, 0, 1); });
    Frames(1, 2.0);
    AppEventHub::Instance().Trigger(AppEvent::OnAppResume);
    // The clock source is static, so it is cleared before the checks and does not stay set for
    // later tests.
    engine::DateTime::SetClockSource(nullptr);
    EXPECT_FALSE(SplashShown());
    // The reported play time comes from the same clock: no hour appears in it.
    for (const ServiceCall& c : ServiceCallLog::Calls()) {
        if (c.name != "GameAnalytics.LogExitToBack") continue;
        EXPECT_LT(std::stoll(c.parameters[1].second), 60);
    }
}

} // namespace
} // namespace game
