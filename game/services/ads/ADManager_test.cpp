#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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

namespace game {
namespace {

class ADManagerTest : public ::testing::Test {
protected:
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
        testsupport::Forget<ADManager>();
        testsupport::Forget<MgrADPro>();
        testsupport::Forget<CoreplayMgr>();
        engine::Seam<CoreplayEventHub::State>::Reset();
        player_.reset();
        engine::Seam<AppEventHub::State>::Reset();
    }
    static void SetPlayed(int32_t played) { CoreplayMgr::Instance().gameData->playedLevelCount = played; }
    static ADManager& ads() { return ADManager::Instance(); }
    static MgrADPro& hub() { return MgrADPro::Instance(); }

    engine::PrefsTestFolder folder_;
    std::unique_ptr<engine::Player> player_;
};

TEST_F(ADManagerTest, LoadLoopsSwitchOnByPlayedLevelsAtStartAndAfterEachWin) {
    struct Case {
        int32_t played;
        bool iad;
        bool bad;
    };
    for (const Case& c : std::vector<Case>{{2, false, false}, {3, true, false}, {4, true, true}}) {
        testsupport::Forget<MgrADPro>();
        testsupport::Forget<ADManager>();
        SetPlayed(c.played);
        ads().Init();
        EXPECT_EQ(hub().IADBeginLoop(), c.iad) << c.played;
        EXPECT_EQ(hub().BADBeginLoop(), c.bad) << c.played;
        EXPECT_TRUE(hub().VADBeginLoop()) << c.played;
        EXPECT_FALSE(hub().inited()); // the hub itself starts only with the mediation SDK
    }
    // A win that makes 4 played switches the banner on too.
    testsupport::Forget<MgrADPro>();
    testsupport::Forget<ADManager>();
    SetPlayed(2);
    ads().Init();
    SetPlayed(4);
    CoreplayEventHub::Instance().Trigger(CoreplayEvent::GameWinPure);
    EXPECT_TRUE(hub().IADBeginLoop());
    EXPECT_TRUE(hub().BADBeginLoop());
}

TEST_F(ADManagerTest, BeforeTheSdkStartsNoInterstitialShowsAndItsEndActionRunsAtOnce) {
    SetPlayed(10);
    ads().Init();
    EXPECT_FALSE(ads().CheckCanShowIAD());
    int ended = 0;
    ads().ShowInterstitial(ADPlacement::IAD_NUT_RESTART, engine::Action<>([&] { ++ended; }));
    EXPECT_EQ(ended, 1);
    ads().ShowInterstitial(ADPlacement::IAD_COLD_BOOT, {}); // no end action: nothing to run
    // The screens below the services reach the same policy through their port, and no advert
    // once the manager is gone.
    AdPolicyPort& policy = testsupport::BindFake<AdPolicyPort, AdPolicy>();
    policy.ShowInterstitial(ADPlacement::IAD_NUT_RESTART, engine::Action<>([&] { ++ended; }));
    EXPECT_EQ(ended, 2);
    testsupport::Forget<ADManager>();
    EXPECT_FALSE(policy.CheckCanShowIAD());
    policy.ShowInterstitial(ADPlacement::IAD_NUT_RESTART, engine::Action<>([&] { ++ended; }));
    EXPECT_EQ(ended, 3);
    engine::Seam<AdPolicyPort>::Reset();
}

TEST_F(ADManagerTest, RewardedRequestWithoutAVideoGrantsNothing) {
    SetPlayed(10);
    ads().Init();
    int rewarded = 0;
    for (int tap = 0; tap < 2; ++tap)
        ads().ShowVideoOnlyReward(ADPlacement::VAD_UNDO_FIVE, engine::Action<>([&] { ++rewarded; }));
    player_->Step(3.0f);
    EXPECT_EQ(rewarded, 0);
}

TEST_F(ADManagerTest, BannerRequestsWaitForTheUnitAndOptionalAdsCanBeRemoved) {
    SetPlayed(3);
    ads().Init();
    EXPECT_FALSE(ads().CheckCanShowBAD());
    ads().TryShowBanner();
    EXPECT_EQ(hub().BannerLifeStatus(), BADLifeStatus::None);
    SetPlayed(4);
    ads().TryShowBanner();
    EXPECT_EQ(hub().BannerLifeStatus(), BADLifeStatus::PrepareToShow);
    EXPECT_FALSE(ads().IsBannerShowing());
    ads().HideBanner();
    EXPECT_EQ(hub().BannerLifeStatus(), BADLifeStatus::PrepareToHide);
    ads().OnGameWin();
    ads().RemoveOptionalAds();
    EXPECT_FALSE(hub().IADBeginLoop());
    EXPECT_FALSE(hub().BADBeginLoop());
    EXPECT_EQ(hub().BannerLifeStatus(), BADLifeStatus::PrepareToDestroy);
    EXPECT_TRUE(hub().VADBeginLoop());
}

TEST_F(ADManagerTest, BannerHeightIsTheDefaultAreaInCanvasUnits) {
    engine::Seam<ScreenAdapter::State>::Get().adapter =
        std::make_unique<ScreenAdapter>(ScreenAdapter::ScreenMetrics{1080.0f, 1920.0f, 440.0f, {0, 0, 1080.0f, 1920.0f}});
    const float canvasHeight = ScreenAdapter::Instance().CanvasHeight;
    EXPECT_FLOAT_EQ(ads().GetBannerHeight(), 150.0f * canvasHeight / 1920.0f);
    engine::Seam<ScreenAdapter::State>::Reset();
}

class Listener : public IVideoStateChange {
public:
    explicit Listener(std::vector<std::string>& calls, std::string name, bool throws = false)
        : calls_(calls), name_(std::move(name)), throws_(throws) {}
    void SetHasVideoState() override {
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
    ads().Register(&failing);
    ads().Register(&plain);
    ads().Register(nullptr);
    testsupport::LogCapture log;
    hub().RaiseRewardVideoEvent(true);
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"a has", "b has"}));
    EXPECT_TRUE(log.Contains("listener failed"));
    calls.clear();
    ads().UnRegister(&failing);
    hub().RaiseRewardVideoEvent(false);
    ads().RefreshState(&failing);
    EXPECT_EQ(calls, (std::vector<std::string>{"b none", "a none"}));
}

TEST_F(ADManagerTest, ViewLockEndsAfterItsRealSecondsAndATenthOfGameTime) {
    int ended = 0;
    ads().LockViewForRealSeconds(1.0f, engine::Action<>([&] { ++ended; }));
    player_->Step(0.5f);
    player_->Step(0.5f);
    EXPECT_EQ(ended, 0);
    player_->Step(0.05f);
    EXPECT_EQ(ended, 0);
    player_->Step(0.06f);
    player_->Step(0.01f);
    EXPECT_EQ(ended, 1);
}

} // namespace
} // namespace game
