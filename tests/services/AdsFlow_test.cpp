// Adverts end to end: the game started as hexisle starts it, with the real services, the stand-in
// consent form, mediation and header-bidding SDKs, and the loopback backend. Through real taps: the
// welcome screen's Play, the consent form, the SDKs' start and the hub's loads; the rewarded video
// behind the add-bolt button; the cold-start interstitial; a win's interstitial before the next
// level; the banner strip on the level screen until ads are removed. The backend records the ad
// events and the impressions; the overlays are drawn and compared in English, Arabic and Japanese.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/net/NetworkThread.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/testing/RenderTest.h"
#include "engine/system/NetworkReachability.h"
#include "game/coreplay/ui/BannerLayerCtrl.h"
#include "game/coreplay/ui/WinPop.h"
#include "game/framework/net/BackendEndpoints.h"
#include "game/framework/save/SaveKeys.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/services/ads/ADConfig.h"
#include "game/services/ads/ADManager.h"
#include "game/services/ads/MgrADPro.h"
#include "game/services/analytics/EventSender.h"
#include "game/services/analytics/GameAnalytics.h"
#include "game/framework/testing/BindFake.h"
#include "game/services/startup/ServicesPorts.h"
#include "game/services/testing/LoopbackGameServices.h"
#include "game/shell/events/GameEventHub.h"
#include "game/shell/launch/WelcomePop.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/attribution/AttributionSdk.h"
#include "sdk/bidding/HeaderBiddingSdk.h"
#include "sdk/consent/ConsentForm.h"
#include "sdk/mediation/MediationSdk.h"
#include "tests/coreplay/LevelScreenTest.h"

namespace game {
namespace {

using nlohmann::json;
using Names = std::vector<std::string>;

json ParamOf(const json& record, const std::string& name) {
    for (const json& p : record.value("parameters", json::array()))
        if (p["name"] == name) return p["value"];
    return "<missing>";
}

size_t IndexOf(const Names& calls, const std::string& call) {
    return static_cast<size_t>(std::find(calls.begin(), calls.end(), call) - calls.begin());
}

class AdsFlowTest : public LevelScreenTest {
protected:
    // The consent form, the adverts and the banner strip are what these tests look at and tap.
    AdsFlowTest() { options_.standInsOnScreen = true; }
    ~AdsFlowTest() override { Quit(); }
    // The stand-ins answering within a few frames; the consent form as asked.
    static void QuickSdks(sdk::ConsentAnswer consent) {
        sdk::ConsentForm::SetConfig({.answer = consent, .answerFrames = 3});
        sdk::MediationSdkConfig m;
        m.startFrames = 2;
        m.interstitial.loadFrames = 4;
        m.interstitial.adSeconds = 3.0f;
        m.rewarded.loadFrames = 4;
        m.rewarded.adSeconds = 4.0f;
        m.rewarded.revenue = 0.012;
        m.banner.loadFrames = 4;
        m.banner.refreshSeconds = 0.0f;
        sdk::MediationSdk::SetConfig(m);
        sdk::HeaderBiddingSdk::SetConfig({.answerFrames = 3});
        sdk::AttributionSdk::SetConfig({.answersConversion = false});
    }
    void StartWithServices(sdk::ConsentAnswer consent = sdk::ConsentAnswer::Given) {
        Start();
        testsupport::BindFake<ServicesPort, ShellServices>();
        QuickSdks(consent);
    }
    // A store past the welcome screen at `played` levels with no level in progress.
    void StoreAt(int32_t played) {
        ASSERT_TRUE(StartPastWelcome());
        GameDataCtrl& data = *CoreplayMgr::Instance().gameData;
        data.playedLevelCount = played;
        data.playingLevelInfo.clear();
        data.IsNeedSave = true;
        Quit();
    }
    bool FramesUntilReceived(const std::string& path, size_t n) {
        const bool arrived = FramesUntil([&] { return backend_.CountAt(path) >= n; }, 900);
        const bool settled = FramesUntil([] { return engine::NetworkThread::Shared().ActiveCount() == 0; });
        Frames(2);
        return arrived && settled;
    }
    // The shown advert's close button, once its countdown has run out, tapped.
    bool CloseAdvert() {
        engine::GameObject* close = nullptr;
        const bool up = FramesUntil([&] {
            for (const char* name : {"InterstitialAdvert/Card/Close", "RewardedAdvert/Card/Close"}) {
                engine::GameObject* found = engine::GameObject::Find(name);
                if (found != nullptr && found->activeInHierarchy()) close = found;
            }
            return close != nullptr;
        }, 1500);
        if (!up) return false;
        Tap(close);
        return FramesUntil([] { return !sdk::MediationSdk::AdvertOnScreen(); });
    }
    // The stored count of one asset, after everything dirty was written.
    static int32_t StoredCount(AssetType type) {
        SaveLoadMgr::Instance()->HighPrioritySave();
        const json record = json::parse(PrefsUtil::GetString(SaveKeys::PLAYER_ASSET_DATA_KEY), nullptr, false);
        const json keys = record.value("keys", json::array());
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == static_cast<int32_t>(type)) return record["values"][i].get<int32_t>();
        return -1;
    }
    // Sends the held events up, as the move to the background does.
    bool FlushEvents() {
        const size_t before = backend_.CountAt("/qel/dots");
        app_->player().ReportPause(true);
        Frame();
        app_->player().ReportPause(false);
        return FramesUntilReceived("/qel/dots", before + 1);
    }
    std::vector<json> EventsNamed(const std::string& name) const {
        std::vector<json> out;
        for (const json& e : backend_.Events())
            if (e.value("name", std::string()) == name || e.value("eventName", std::string()) == name) out.push_back(e);
        return out;
    }
    // The extra bolt's room on the board now.
    static int32_t ExtraRoom() {
        const ContainerData* extra = CoreplayMgr::Instance().gameData->ExtraContainer();
        return extra != nullptr ? extra->Capacity : -1;
    }
    GamePanel* Panel() const { return dynamic_cast<GamePanel*>(UIManager::Instance()->GetCached(UIView::GamePanel)); }

    testsupport::LoopbackGameServices loopback_;
    testsupport::LoopbackBackend& backend_ = loopback_.backend;
};

TEST_F(AdsFlowTest, PlayThenConsentThenTheSdksInOrderThenARewardedVideoGrantsTheBolt) {
    StartWithServices(sdk::ConsentAnswer::Tap);
    ASSERT_TRUE(FramesUntil([] { return WelcomePop::Instance() != nullptr && WelcomePop::Instance()->m_PlayBtn; }));
    Frames(10);
    EXPECT_TRUE(sdk::ConsentForm::Calls().empty());
    Tap(WelcomePop::Instance()->m_PlayBtn->gameObject());
    // The consent form over the game; no advert SDK starts until it is answered.
    ASSERT_TRUE(FramesUntil([] { return sdk::ConsentForm::FormOnScreen(); }));
    Frames(30);
    EXPECT_TRUE(sdk::MediationSdk::Calls().empty());
    EXPECT_EQ(IndexOf(sdk::AttributionSdk::Calls(), "startSDK()"), sdk::AttributionSdk::Calls().size());
    EXPECT_FALSE(sdk::AnalyticsSdk::Calls().empty());
    ASSERT_TRUE(Tap("ConsentForm/Card/Consent"));
    ASSERT_TRUE(FramesUntil([] { return !sdk::ConsentForm::FormOnScreen(); }));
    EXPECT_EQ(sdk::ConsentForm::LastChoice(), "given");
    // Then the attribution start, the mediation's start and the hub, whose rewarded unit loads.
    ASSERT_TRUE(FramesUntil([] { return MgrADPro::Instance()->inited(); }));
    EXPECT_LT(IndexOf(sdk::AttributionSdk::Calls(), "startSDK()"), sdk::AttributionSdk::Calls().size());
    const Names mediation = sdk::MediationSdk::Calls();
    EXPECT_EQ(mediation.front(), "setMetaData(do_not_sell, false)");
    EXPECT_LT(IndexOf(mediation, "setManualLoadRewardedVideo(true)"), IndexOf(mediation, "init(key of 9, , [Banner])"));
    EXPECT_EQ(sdk::HeaderBiddingSdk::Calls().front(), "Initialize(key of 36)");
    ASSERT_TRUE(FramesUntil([] { return ADManager::Instance().HasVideo(); }));
    // Fewer than 3 played levels: no interstitial loads and no banner.
    EXPECT_EQ(IndexOf(sdk::MediationSdk::Calls(), "Interstitial.LoadAd()"), sdk::MediationSdk::Calls().size());

    // The add-bolt button with no extra bolt left plays a video and grants the bolt.
    ASSERT_TRUE(FramesUntil([] { return FirstScreenSettled(UIView::GamePanel); }));
    ASSERT_TRUE(WaitUnblocked());
    GamePanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // Past the newcomer guide's levels, where every button may be tapped.
    CoreplayMgr::Instance().CheatStartLevel(LevelKind::MainLevel, 4);
    ASSERT_TRUE(WaitUnblocked());
    PlayerAssetMgr& assets = PlayerAssetMgr::Instance();
    assets.UseAsset(AssetType::ExtraContainer, assets.GetAssetCount(AssetType::ExtraContainer));
    GameEventHub::Instance().Trigger(GameEvent::UpdateAssetText, AssetType::ExtraContainer);
    TapButton(panel->m_AddContainerBtn.Get());
    ASSERT_TRUE(sdk::MediationSdk::AdvertOnScreen());
    EXPECT_EQ(assets.GetAssetCount(AssetType::ExtraContainer), 0);
    const int32_t room = ExtraRoom();
    ASSERT_TRUE(CloseAdvert());
    // The earned bolt goes straight onto the board, and the board is saved with it.
    ASSERT_TRUE(FramesUntil([&] { return ExtraRoom() == room + 1; }));
    EXPECT_EQ(assets.GetAssetCount(AssetType::ExtraContainer), 0);
    EXPECT_EQ(StoredCount(AssetType::ExtraContainer), 0);
    EXPECT_NE(PrefsUtil::GetString(SaveKeys::GAME_MODEL_DATA_KEY_S).find("addtionaltube_"), std::string::npos);

    // The events with their placement and the SDK's texts, and the impression with its revenue.
    ASSERT_TRUE(FlushEvents());
    const std::vector<json> shows = EventsNamed("RV_S");
    const std::vector<json> rewards = EventsNamed("RV_R");
    ASSERT_EQ(shows.size(), 1u);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(ParamOf(shows[0], "pos"), "VSO");
    EXPECT_EQ(ParamOf(shows[0], "msg"), "Rewarded 1 from DeskNet");
    EXPECT_EQ(ParamOf(rewards[0], "pos"), "VSO");
    EXPECT_EQ(ParamOf(rewards[0], "msg"), "Rewarded 1 from DeskNet");
    const std::vector<json> impressions = EventsNamed("IPD");
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(ParamOf(impressions[0], "def"), "0.012");
    EXPECT_NE(ParamOf(impressions[0], "msg").get<std::string>().find("\"adFormat\":\"rewarded_video\""), std::string::npos);
    // The attribution SDK got the revenue and the first revenue tier fired.
    const Names attribution = sdk::AttributionSdk::Calls();
    EXPECT_TRUE(std::any_of(attribution.begin(), attribution.end(),
                            [](const std::string& c) { return c.rfind("logAdRevenue(DeskNet", 0) == 0; }));
}

TEST_F(AdsFlowTest, AVideoShownLongerThanTheAdmissionTimeGrantsWithoutTheRewardReport) {
    StoreAt(1);
    StartWithServices();
    sdk::MediationSdkConfig m = sdk::MediationSdk::Config();
    m.rewarded.reportsReward = false;
    m.rewarded.adSeconds = 16.0f;
    sdk::MediationSdk::SetConfig(m);
    ASSERT_TRUE(FramesUntil([] { return FirstScreenSettled(UIView::GamePanel); }));
    ASSERT_TRUE(FramesUntil([] { return MgrADPro::Instance()->inited() && ADManager::Instance().HasVideo(); }));
    ASSERT_TRUE(WaitUnblocked());
    CoreplayMgr::Instance().CheatStartLevel(LevelKind::MainLevel, 4);
    ASSERT_TRUE(WaitUnblocked());
    PlayerAssetMgr& assets = PlayerAssetMgr::Instance();
    assets.UseAsset(AssetType::ExtraContainer, assets.GetAssetCount(AssetType::ExtraContainer));
    GameEventHub::Instance().Trigger(GameEvent::UpdateAssetText, AssetType::ExtraContainer);
    TapButton(Panel()->m_AddContainerBtn.Get());
    ASSERT_TRUE(sdk::MediationSdk::AdvertOnScreen());
    // 16 s of countdown on the fake clock, then the close.
    const int32_t room = ExtraRoom();
    ASSERT_TRUE(CloseAdvert());
    ASSERT_TRUE(FramesUntil([&] { return ExtraRoom() == room + 1; }));
}

TEST_F(AdsFlowTest, AColdStartPastTheThresholdShowsTheColdStartInterstitial) {
    StoreAt(5);
    StartWithServices();
    // The launch waits nowhere for the advert: it shows when one has loaded by the first screen.
    sdk::ConsentForm::SetConfig({.answer = sdk::ConsentAnswer::Given, .answerFrames = 1});
    sdk::MediationSdkConfig m = sdk::MediationSdk::Config();
    m.startFrames = 1;
    m.interstitial.loadFrames = 1;
    sdk::MediationSdk::SetConfig(m);
    ASSERT_TRUE(FramesUntil([] { return sdk::MediationSdk::AdvertOnScreen(); }, 900));
    EXPECT_TRUE(engine::GameObject::Find("InterstitialAdvert") != nullptr);
    ASSERT_TRUE(CloseAdvert());
    ASSERT_TRUE(FramesUntil([] { return FirstScreenSettled(UIView::HomePage); }));
    ASSERT_TRUE(FlushEvents());
    const std::vector<json> shows = EventsNamed("IT_S");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(ParamOf(shows[0], "pos"), "ICB");
    EXPECT_EQ(ParamOf(shows[0], "msg"), "Interstitial 1 from DeskNet");
}

TEST_F(AdsFlowTest, AWinShowsItsInterstitialThenTheNextLevelAndTheBannerGoesWhenAdsAreRemoved) {
    StoreAt(6);
    StartWithServices();
    ASSERT_TRUE(FramesUntil([] { return MgrADPro::Instance()->inited(); }, 900));
    // A cold-start advert, if one made it in time, is closed first.
    Frames(20);
    if (sdk::MediationSdk::AdvertOnScreen()) {
        ASSERT_TRUE(CloseAdvert());
    }
    ASSERT_TRUE(FramesUntil([] { return FirstScreenSettled(UIView::HomePage); }));
    ASSERT_TRUE(Tap("UIRoot/Bottom/HomePage/Panel/PlayButton"));
    ASSERT_TRUE(FramesUntil([] { return Settled(UIView::GamePanel); }));
    ASSERT_TRUE(WaitUnblocked());
    GamePanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // The banner strip at the bottom, at the device's banner height, with room kept for it.
    ASSERT_TRUE(FramesUntil([] { return sdk::MediationSdk::BannerVisible(); }));
    EXPECT_TRUE(ADManager::Instance().IsBannerShowing());
    EXPECT_TRUE(panel->m_BannerLayerCtrl->gameObject()->activeSelf());
    engine::GameObject* strip = engine::GameObject::Find("BannerAdvert/Strip");
    ASSERT_NE(strip, nullptr);
    EXPECT_NEAR(static_cast<engine::RectTransform*>(strip->transform())->rect().height, ADConfig::BannerHeightInPixel(), 0.5f);
    ASSERT_TRUE(FramesUntil([] { return ADManager::Instance().HasIAD(); }));

    // Past the interstitial interval, a win: the popup shows the advert, then Next leads on.
    now_ = now_.AddSeconds(60);
    const int32_t level = CoreplayMgr::Instance().CurLevelIndex();
    CoreplayEventHub::Instance().Register(CoreplayEvent::GameWinPure, onWin_);
    PlayToAWin(*panel, 6);
    // The popup's opening and count-up come first; the advert shows once it is visible.
    ASSERT_TRUE(FramesUntil([] { return sdk::MediationSdk::AdvertOnScreen(); }, 1800));
    ASSERT_TRUE(CloseAdvert());
    ASSERT_TRUE(FramesUntil([] { return Shown(UIView::WinPop); }));
    auto* pop = dynamic_cast<WinPop*>(UIManager::Instance()->GetCached(UIView::WinPop));
    ASSERT_NE(pop, nullptr);
    Frames(90);
    Tap(pop->m_NextBtn->gameObject());
    ASSERT_TRUE(FramesUntil([&] { return Settled(UIView::GamePanel) && CoreplayMgr::Instance().CurLevelIndex() == level + 1; }));

    // Ads removed: the banner is destroyed at once, interstitials stop, videos stay.
    ADManager::Instance().RemoveOptionalAds();
    GameEventHub::Instance().Trigger(GameEvent::OnAdRemoved);
    Frames(2);
    EXPECT_FALSE(sdk::MediationSdk::BannerVisible());
    EXPECT_EQ(engine::GameObject::Find("BannerAdvert/Strip"), nullptr);
    EXPECT_FALSE(ADManager::Instance().IsBannerShowing());

    ASSERT_TRUE(FlushEvents());
    std::vector<std::string> placements;
    for (const json& e : EventsNamed("IT_S"))
        placements.push_back(ParamOf(e, "pos"));
    EXPECT_NE(std::find(placements.begin(), placements.end(), "INW"), placements.end());
    EXPECT_GE(EventsNamed("IPD").size(), 2u); // the banner's and the interstitial's impressions
}

// The overlays drawn over the level screen by the running game on the software rasteriser.
class AdsShot : public AdsFlowTest, public ::testing::WithParamInterface<const char*> {
protected:
    AdsShot() {
        options_.render = RenderMode::Headless;
        options_.requireDrawing = true;
        options_.screenWidth = 270;
        options_.screenHeight = 480;
        options_.lang = GetParam();
    }
    void Shot(const std::string& name) {
        Frames(3);
        engine::PixelData pixels;
        ASSERT_TRUE(app_->player().System<engine::RenderSystem>().ReadScreen(pixels));
        testsupport::ExpectPixels(name + "_" + GetParam(), pixels);
    }
};

TEST_P(AdsShot, TheBannerInterstitialAndRewardedOverlaysOverTheLevelScreen) {
    StoreAt(4);
    StartWithServices();
    sdk::MediationSdkConfig m = sdk::MediationSdk::Config();
    m.interstitial.loadFrames = 300; // no cold-start advert: it loads after the first screen
    sdk::MediationSdk::SetConfig(m);
    ASSERT_TRUE(FramesUntil([] { return FirstScreenSettled(UIView::HomePage); }, 900));
    ASSERT_TRUE(Tap("UIRoot/Bottom/HomePage/Panel/PlayButton"));
    ASSERT_TRUE(FramesUntil([] { return Settled(UIView::GamePanel); }));
    ASSERT_TRUE(WaitUnblocked());
    ASSERT_TRUE(FramesUntil([] { return sdk::MediationSdk::BannerVisible(); }));
    Frames(30);
    Shot("ads_banner");

    ASSERT_TRUE(FramesUntil([] { return ADManager::Instance().HasIAD(); }, 900));
    now_ = now_.AddSeconds(60);
    ADManager::Instance().ShowInterstitial("INR", {});
    Frames(30);
    Shot("ads_interstitial");
    ASSERT_TRUE(CloseAdvert());

    ASSERT_TRUE(FramesUntil([] { return ADManager::Instance().HasVideo(); }, 900));
    ADManager::Instance().ShowVideoOnlyReward("VSO", {});
    Frames(30);
    Shot("ads_rewarded");
    ASSERT_TRUE(CloseAdvert());
}

INSTANTIATE_TEST_SUITE_P(Languages, AdsShot, ::testing::Values("en", "ar", "ja"));

} // namespace
} // namespace game
