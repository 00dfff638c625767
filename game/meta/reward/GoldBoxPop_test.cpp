// The gold box and free-coin popups on their shipped templates, over the real gold box, player
// assets and store: the coin bar counting up from what was held, the video's extra coins, the
// layouts' open clips, and the free coins a video pays.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/testing/LogCapture.h"
#include "engine/ui/Text.h"
#include "game/framework/testing/BindFake.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/framework/save/SaveKeys.h"
#include "game/meta/assets/MetaPorts.h"
#include "game/meta/reward/FreeCoinPop.h"
#include "game/meta/reward/GoldBoxPop.h"
#include "game/meta/testing/WinScreenScene.h"
#include "game/shell/events/ShellPorts.h"

namespace game {
namespace {

// A rewarded video that is either there (and watched to the end) or not.
class VideoPolicy : public AdPolicyPort {
public:
    bool ready = true;
    std::vector<std::string> shown;
    void ShowVideoOnlyReward(const std::string& pos, const engine::Action<>& rewardAction) override {
        shown.push_back(pos);
        if (ready && rewardAction) rewardAction();
    }
    bool HasVideo() const override { return ready; }
};

class GoldBoxLog : public MetaAnalyticsPort {
public:
    std::vector<std::string> opens;
    void LogGoldBoxOpen(int32_t InLevel, const std::string& InOption) override {
        opens.push_back(std::to_string(InLevel) + " " + InOption);
    }
};

class GoldBoxPopTest : public testsupport::WinScreenScene {
protected:
    void SetUp() override {
        WinScreenScene::SetUp();
        ads_ = &testsupport::BindFake<AdPolicyPort, VideoPolicy>();
        log_ = &testsupport::BindFake<MetaAnalyticsPort, GoldBoxLog>();
    }
    void TearDown() override {
        engine::Seam<MetaAnalyticsPort>::Reset();
        engine::Seam<AdPolicyPort>::Reset();
        WinScreenScene::TearDown();
    }
    static int32_t Gold() { return PlayerAssetMgr::Instance().GetAssetCount(AssetType::GoldCoin); }
    static std::string Bar(const GoldBoxPop* pop) { return pop->m_FlyCoinBar->m_CountText->text(); }
    // The win that fills the box, recorded as the winning pour records it, with the popup opened
    // over the win popup the way its bar opens it.
    GoldBoxPop* FillTheBoxAndOpen(int32_t goldBefore, bool noTheme = false, bool settle = true) {
        ForgetManagers();
        PrefsUtil::SetString(SaveKeys::GOLD_MODEL_DATA_KEY, R"({"GoldProgress":5,"ObtainedTimes":0})");
        PrefsUtil::SetString(SaveKeys::PLAYER_ASSET_DATA_KEY, "");
        StartManagers();
        PlayerAssetMgr::Instance().AddAsset(AssetType::GoldCoin, goldBefore);
        Play("3-3-3-3|false|2_2_2,1_1,1,|false", 5);
        RecordWin();
        return OpenScreen<GoldBoxPop>(UIView::GoldBoxPop, settle, noTheme);
    }
    bool Closed() { return FramesUntil([this] { return !ui_->CheckUIExist(UIView::GoldBoxPop); }, 300); }

    VideoPolicy* ads_ = nullptr;
    GoldBoxLog* log_ = nullptr;
};

TEST_F(GoldBoxPopTest, CollectingDirectlyCountsTheBarUpFromTheCoinsBeforeTheBox) {
    GoldBoxPop* pop = FillTheBoxAndOpen(250);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(Gold(), 350);
    // Before collecting: the reward picture, and the bar at what was held before the box.
    EXPECT_TRUE(pop->m_CoinArawdObj->activeSelf());
    EXPECT_FALSE(pop->m_FlyCoinBar->gameObject()->activeSelf());
    EXPECT_EQ(Bar(pop), "250");
    EXPECT_EQ(pop->m_GoldNumText->TmpUGUI->text(), "Gold coins collected: 100!");
    pop->CollectCoinsDirectly();
    EXPECT_TRUE(pop->m_FlyCoinBar->gameObject()->activeSelf());
    EXPECT_FALSE(pop->m_CoinArawdObj->activeSelf());
    EXPECT_EQ(pop->m_FlyCoins->m_CountText->text(), "+100");
    // A second tap while the coins fly does nothing.
    pop->CollectCoinsDirectly();
    pop->CollectCoinsAfterAD();
    EXPECT_TRUE(ads_->shown.empty());
    // The first coin lands a second in; the bar then counts up to the coins held.
    Seconds(1.1);
    const int32_t mid = std::stoi(Bar(pop));
    EXPECT_GE(mid, 250);
    EXPECT_LT(mid, 350);
    Seconds(0.6);
    EXPECT_EQ(Bar(pop), "350");
    EXPECT_TRUE(Closed());
    EXPECT_EQ(Gold(), 350);
    EXPECT_EQ(log_->opens, (std::vector<std::string>{"7 noad"}));
    EXPECT_FALSE(ui_->IsBlock());
}

TEST_F(GoldBoxPopTest, AVideoPaysTwoHundredMoreAndThreeHundredFly) {
    GoldBoxPop* pop = FillTheBoxAndOpen(40);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(Bar(pop), "40");
    pop->CollectCoinsAfterAD();
    EXPECT_EQ(ads_->shown, (std::vector<std::string>{"VSC"}));
    EXPECT_EQ(Gold(), 340);
    EXPECT_EQ(pop->m_FlyCoins->m_CountText->text(), "+300");
    pop->CollectCoinsDirectly();
    Seconds(2.0);
    EXPECT_EQ(Bar(pop), "340");
    EXPECT_TRUE(Closed());
    EXPECT_EQ(Gold(), 340);
    EXPECT_EQ(log_->opens, (std::vector<std::string>{"7 ad"}));
}

TEST_F(GoldBoxPopTest, WithoutAVideoNothingIsPaidAndTheBoxCanStillBeCollected) {
    ads_->ready = false;
    GoldBoxPop* pop = FillTheBoxAndOpen(0);
    ASSERT_NE(pop, nullptr);
    pop->CollectCoinsAfterAD();
    EXPECT_EQ(Gold(), 100);
    EXPECT_FALSE(pop->hasDoUILogic);
    pop->CollectCoinsDirectly();
    EXPECT_TRUE(Closed());
    EXPECT_EQ(Gold(), 100);
}

TEST_F(GoldBoxPopTest, EachWinLayoutOpensWithItsClipAndTheBarNeverShowsLessThanNothing) {
    struct Case {
        bool noTheme;
        const char* clip;
        const char* other;
    };
    for (const Case& c : {Case{false, GoldBoxPop::WithThemeAniName, GoldBoxPop::NoThemeAniName},
                          Case{true, GoldBoxPop::NoThemeAniName, GoldBoxPop::WithThemeAniName}}) {
        SCOPED_TRACE(c.clip);
        GoldBoxPop* pop = FillTheBoxAndOpen(0, c.noTheme, false);
        ASSERT_NE(pop, nullptr);
        ASSERT_TRUE(FramesUntil([&] { return pop->m_PopAni->isPlaying(); }, 30));
        EXPECT_EQ(pop->noTheme, c.noTheme);
        EXPECT_TRUE(pop->m_PopAni->IsPlaying(c.clip));
        EXPECT_FALSE(pop->m_PopAni->IsPlaying(c.other));
        ASSERT_TRUE(FramesUntil([pop] { return pop->State() == UIState::Enabled; }));
        ui_->Close(UIView::GoldBoxPop);
        EXPECT_TRUE(Closed());
        // Coins spent since the win leave fewer than the box paid: the bar shows what is held.
        PlayerAssetMgr::Instance().UseAsset(AssetType::GoldCoin, Gold() - 30);
        pop = OpenAndSettle<GoldBoxPop>(UIView::GoldBoxPop, c.noTheme);
        EXPECT_EQ(Bar(pop), "30");
        ui_->Close(UIView::GoldBoxPop);
        EXPECT_TRUE(Closed());
    }
}

TEST_F(GoldBoxPopTest, AParameterOtherThanABoolCountsAsTheThemeLayout) {
    GoldBoxPop* pop = OpenAndSettle<GoldBoxPop>(UIView::GoldBoxPop, std::string("yes"));
    ASSERT_NE(pop, nullptr);
    EXPECT_FALSE(pop->noTheme);
}

TEST_F(GoldBoxPopTest, FreeCoinsComeOnlyWithAVideo) {
    FreeCoinPop* pop = OpenAndSettle<FreeCoinPop>(UIView::FreeCoinPop);
    ASSERT_NE(pop, nullptr);
    ads_->ready = false;
    pop->OnClaimClick();
    Seconds(0.5);
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(ui_->CheckUIExist(UIView::FreeCoinPop));
    ads_->ready = true;
    pop->OnClaimClick();
    EXPECT_EQ(ads_->shown.back(), "VFC");
    EXPECT_EQ(Gold(), 100);
    EXPECT_TRUE(FramesUntil([this] { return !ui_->CheckUIExist(UIView::FreeCoinPop); }));
    pop = OpenAndSettle<FreeCoinPop>(UIView::FreeCoinPop);
    pop->OnCloseClick();
    EXPECT_TRUE(FramesUntil([this] { return !ui_->CheckUIExist(UIView::FreeCoinPop); }));
    EXPECT_EQ(Gold(), 100);
}

TEST_F(GoldBoxPopTest, ScreenshotOfTheGoldBox) {
    ASSERT_NE(FillTheBoxAndOpen(120), nullptr);
    Seconds(0.5);
    ExpectScreenshot("gold_box_pop");
}

TEST_F(GoldBoxPopTest, ScreenshotOfTheFreeCoins) {
    ASSERT_NE(OpenAndSettle<FreeCoinPop>(UIView::FreeCoinPop), nullptr);
    Seconds(0.5);
    ExpectScreenshot("free_coin_pop");
}

} // namespace
} // namespace game
