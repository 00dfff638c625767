// The mediation stand-in answers later as its plan says, draws a shown advert over everything with a
// countdown and a close button that a tap reaches, reports the pause around it, and records calls.
#include "sdk/mediation/MediationSdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/ui/BuiltinSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/testing/UITestScene.h"
#include "sdk/overlay/StandInOverlay.h"

namespace sdk {
namespace {

using Calls = std::vector<std::string>;

// Records the pause reports the components of the scene hear.
class PauseProbe final : public engine::Behaviour {
public:
    // Has to point at a vector before a pause is reported, since the handler uses it unchecked;
    // the tests set it in the statement that adds the component.
    Calls* heard = nullptr;
    void OnApplicationPause(bool paused) override { heard->push_back(paused ? "pause" : "resume"); }
    const char* TypeName() const override { return "PauseProbe"; }
};

// Each test starts from fresh SDK and overlay states on a 300 by 600 screen, so calls, listeners
// and plans of one test do not show up in the next.
class MediationSdkTest : public testsupport::UITestScene {
protected:
    MediationSdkTest() : UITestScene({300, 600}) {}
    void SetUp() override {
        UITestScene::SetUp();
        engine::Seam<MediationSdk::State>::Reset();
        engine::Seam<StandInOverlay::State>::Reset();
    }
    void TearDown() override {
        // Listeners added by a test refer to local variables of its body, which has returned by
        // now; dropping the state drops them before anything could call them again.
        engine::Seam<MediationSdk::State>::Reset();
        engine::Seam<StandInOverlay::State>::Reset();
        UITestScene::TearDown();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // Corners 0 and 2 lie diagonally opposite, so their mean is the middle: (100, 40) and (140,
    // 80) give (120, 60). A path that is not found gives (-1, -1), off the screen, so a tap there
    // hits nothing and the test fails on its expectations instead of crashing.
    static glm::vec2 Centre(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        if (go == nullptr) return {-1.0f, -1.0f};
        const auto corners = testsupport::Rt(go)->GetWorldCorners();
        const glm::vec3 c = (corners[0] + corners[2]) * 0.5f;
        return {c.x, c.y};
    }
};

TEST_F(MediationSdkTest, LoadsAnswerAsPlannedAndAFakeFillBecomesReadyLater) {
    MediationSdkConfig config;
    // The two LoadAd calls below use the first two entries, a failure and then a fake fill; the
    // third is not reached.
    config.interstitial.loads = {MediationLoad::Fail, MediationLoad::FakeFill, MediationLoad::Fill};
    config.interstitial.loadFrames = 2;
    config.interstitial.fakeReadyFrames = 5;
    MediationSdk::SetConfig(config);
    MediationFullscreenAd ad(MediationFormat::Interstitial, "secret-unit");
    Calls heard;
    ad.OnAdLoaded = [&](const MediationAdInfo& info) { heard.push_back("loaded " + info.description); };
    ad.OnAdLoadFailed = [&](const MediationError& e) { heard.push_back("failed " + e.description); };
    ad.LoadAd();
    EXPECT_TRUE(heard.empty()); // never inside the call
    Frames(4);
    ad.LoadAd();
    Frames(4);
    // The advert of the second load carries the number 2 even though the first load failed.
    EXPECT_EQ(heard, (Calls{"failed No fill for Interstitial", "loaded Interstitial 2 from DeskNet"}));
    EXPECT_FALSE(ad.IsAdReady());
    // The second load is 4 frames old here, too early for a fake fill that needs 5. After 6 more
    // it is 10 frames old, past the 2 + 5 = 7 frames the plan asks for.
    Frames(6);
    EXPECT_TRUE(ad.IsAdReady());
    EXPECT_EQ(MediationSdk::Calls(), (Calls{"Interstitial.Create()", "Interstitial.LoadAd()", "Interstitial.LoadAd()"}));
    for (const std::string& c : MediationSdk::Calls())
        EXPECT_EQ(c.find("secret-unit"), std::string::npos);
}

TEST_F(MediationSdkTest, AShownRewardedVideoCountsDownRewardsAndClosesOnATapWithThePauseAroundIt) {
    MediationSdkConfig config;
    config.rewarded.loadFrames = 1;
    // The frame counts below depend on this value: the first 3 frames after ShowAd must end inside
    // the countdown, and the 60 after them must carry it past its end. Change them together.
    config.rewarded.adSeconds = 1.0f;
    MediationSdk::SetConfig(config);
    Calls paused;
    engine::GameObject::Create("Probe")->AddComponent<PauseProbe>()->heard = &paused;
    MediationFullscreenAd ad(MediationFormat::Rewarded, "unit");
    Calls heard;
    ad.OnAdDisplayed = [&](const MediationAdInfo&) { heard.push_back("displayed"); };
    ad.OnAdRewarded = [&](const MediationAdInfo&, const MediationReward&) { heard.push_back("rewarded"); };
    ad.OnAdClosed = [&](const MediationAdInfo&) { heard.push_back("closed"); };
    int impressions = 0;
    MediationSdk::AddImpressionListener([&](const MediationImpression& i) {
        ++impressions;
        // Impressions name the format in a text of their own, not with the "Rewarded" that the
        // call records use.
        EXPECT_EQ(i.adFormat, "rewarded_video");
    });
    ad.LoadAd();
    Frames(3);
    ASSERT_TRUE(ad.IsAdReady());
    ad.ShowAd();
    ASSERT_TRUE(MediationSdk::AdvertOnScreen());
    Frames(3);
    EXPECT_EQ(heard, (Calls{"displayed"}));
    EXPECT_EQ(paused, (Calls{"pause"}));
    EXPECT_EQ(impressions, 1);
    // The close button comes only after the countdown, with the reward.
    EXPECT_EQ(engine::GameObject::Find("RewardedAdvert/Card/Close"), nullptr); // not shown yet
    Frames(60);
    EXPECT_EQ(heard, (Calls{"displayed", "rewarded"}));
    Tap(Centre("RewardedAdvert/Card/Close"));
    Frames(2);
    EXPECT_EQ(heard, (Calls{"displayed", "rewarded", "closed"}));
    EXPECT_FALSE(MediationSdk::AdvertOnScreen());
    EXPECT_EQ(paused, (Calls{"pause", "resume"}));
    // Showing uses up the fill, so another advert needs another LoadAd.
    EXPECT_FALSE(ad.IsAdReady());
}

// Run unseen (a test that never asked for adverts), a shown advert leaves every tap to the game
// under it and, as nobody can tap its close, closes by itself when its countdown ends.
TEST_F(MediationSdkTest, UnseenAShownAdvertTakesNoTapAndClosesAsItsCountdownEnds) {
    StandInOverlay::SetOnScreen(false);
    MediationSdkConfig config;
    config.rewarded.loadFrames = 1;
    config.rewarded.adSeconds = 1.0f;
    MediationSdk::SetConfig(config);
    engine::GameObject* below = engine::UIObjects::Create("GameButton", canvas_->transform());
    // Stretched over the whole canvas, the button lies under the advert's card wherever the card
    // is placed.
    testsupport::Rt(below)->SetAnchorMin({0.0f, 0.0f});
    testsupport::Rt(below)->SetAnchorMax({1.0f, 1.0f});
    below->AddComponent<engine::Image>()->SetSprite(engine::BuiltinSprites::Get("white"));
    int gameTaps = 0;
    below->AddComponent<engine::Button>()->onClick.AddListener(engine::Action<>([&gameTaps] { ++gameTaps; }));
    Calls paused;
    engine::GameObject::Create("Probe")->AddComponent<PauseProbe>()->heard = &paused;
    MediationFullscreenAd ad(MediationFormat::Rewarded, "unit");
    Calls heard;
    ad.OnAdRewarded = [&](const MediationAdInfo&, const MediationReward&) { heard.push_back("rewarded"); };
    ad.OnAdClicked = [&](const MediationAdInfo&) { heard.push_back("clicked"); };
    ad.OnAdClosed = [&](const MediationAdInfo&) { heard.push_back("closed"); };
    ad.LoadAd();
    Frames(3);
    ASSERT_TRUE(ad.IsAdReady());
    ad.ShowAd();
    Frames(2);
    // The card exists even when unseen, so Centre finds it and the tap lands on a real point. The
    // count of 1 shows that the tap went through to the game's button.
    Tap(Centre("RewardedAdvert/Card"));
    EXPECT_EQ(gameTaps, 1);
    EXPECT_TRUE(heard.empty());
    Frames(60);
    EXPECT_EQ(heard, (Calls{"rewarded", "closed"}));
    EXPECT_EQ(paused, (Calls{"pause", "resume"}));
    EXPECT_FALSE(MediationSdk::AdvertOnScreen());
    // The close is recorded although no tap caused it.
    EXPECT_EQ(MediationSdk::Calls().back(), "Rewarded.Close()");
}

TEST_F(MediationSdkTest, StartsFailAsPlannedAndTheBannerIsAStripAtTheBottom) {
    MediationSdkConfig config;
    // The first init fails and the second succeeds, which gives the two entries expected in heard.
    config.starts = {false, true};
    config.startFrames = 1;
    config.banner.loadFrames = 1;
    MediationSdk::SetConfig(config);
    Calls heard;
    MediationSdk::AddInitSuccessListener([&] { heard.push_back("started"); });
    MediationSdk::AddInitFailedListener([&](const MediationError* e) { heard.push_back("failed " + e->description); });
    MediationSdk::init("key", "", {MediationFormat::Banner});
    Frames(3);
    MediationSdk::init("key", "", {MediationFormat::Banner});
    Frames(3);
    EXPECT_EQ(heard, (Calls{"failed network unreachable", "started"}));
    // The record holds the key's length, 3 for "key", and not its text.
    EXPECT_EQ(MediationSdk::Calls().front(), "init(key of 3, , [Banner])");

    // At 160 dots per inch one density-independent unit is one pixel, so the standard banner's 50
    // units can be compared with a rect height of 50. At 320 the same strip would be 100 pixels
    // high.
    engine::Screen::SetDpi(160.0f);
    MediationSdk::loadBanner({.kind = MediationBannerSize::Kind::Standard});
    // Hidden while the load is still under way: the fill that follows must not bring the banner
    // up, and displayBanner then shows it without waiting for a frame.
    MediationSdk::hideBanner();
    Frames(3);
    EXPECT_FALSE(MediationSdk::BannerVisible());
    MediationSdk::displayBanner();
    EXPECT_TRUE(MediationSdk::BannerVisible());
    engine::GameObject* strip = engine::GameObject::Find("BannerAdvert/Strip");
    ASSERT_NE(strip, nullptr);
    EXPECT_FLOAT_EQ(testsupport::Rt(strip)->rect().height, 50.0f);
    MediationSdk::destroyBanner();
    Frames(1);
    EXPECT_FALSE(MediationSdk::BannerVisible());
}

} // namespace
} // namespace sdk
