// The win popup over the real level controller, gold box and themes, on the shipped template:
// what it shows before and after its bars move, where Next and Home lead, the nut fly's count-up,
// and a thumbnail that arrives after the popup closed; with reference pictures of its layouts.
#include <gtest/gtest.h>

#include <future>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/ui/Text.h"
#include "game/assetbundles/load/RemoteAssetBundleMgr.h"
#include "game/coreplay/ui/SpecialRecommondPop.h"
#include "game/coreplay/ui/WinPop.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/framework/save/SaveKeys.h"
#include "game/meta/assets/AssetLabCtr.h"
#include "game/meta/theme/ThemeMgr.h"
#include "game/meta/theme/ThemePop.h"
#include "game/shell/ui/UIConfigMgr.h"
#include "game/meta/testing/WinScreenScene.h"

namespace game {
namespace {

// Six nuts on four bolts.
constexpr const char* kLevel = "3-3-3-3|false|2_2_2,1_1,1,|false";

class WinPopTest : public testsupport::WinScreenScene {
protected:
    // A store as a previous run left it, then the managers started over it.
    void StartWith(const std::string& key, const std::string& record) {
        ForgetManagers();
        PrefsUtil::SetString(key, record);
        StartManagers();
    }
    WinPop* WinAndOpen(int32_t playedBefore, LevelKind kind = LevelKind::MainLevel) {
        Play(kLevel, playedBefore, kind);
        RecordWin();
        ui_->Open(UIView::WinPop, UIView::None, {}, true);
        WinPop* pop = nullptr;
        FramesUntil([&] {
            pop = dynamic_cast<WinPop*>(ui_->GetCached(UIView::WinPop));
            return pop != nullptr && pop->Showing();
        });
        return pop;
    }
    static std::string Text(const CustomProgress* bar) { return bar->contentText->text(); }
    static float Fill(const CustomProgress* bar) { return bar->progressBar->fillAmount(); }
    // The popup names its labels by what it asks of them; the template places asset labels.
    static std::string Label(const AssetCountLabel* lab) {
        return dynamic_cast<const AssetLabCtr&>(*lab).m_CountText->text();
    }
    static float Y(const engine::RectTransform* r) { return r->anchoredPosition().y; }
};

TEST_F(WinPopTest, TheSixthWinFillsTheFirstGoldBoxAndShowsItsCoinsAsNotYetCounted) {
    StartWith(SaveKeys::GOLD_MODEL_DATA_KEY, R"({"GoldProgress":5,"ObtainedTimes":0})");
    PlayerAssetMgr::Instance().AddAsset(AssetType::BuildingCoin, 40);
    testsupport::LogCapture log;
    WinPop* pop = WinAndOpen(5);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(PlayerAssetMgr::Instance().GetAssetCount(AssetType::GoldCoin), 100);
    // The labels show the counts from before the win.
    EXPECT_EQ(Label(pop->m_GoldCoinLab.Get()), "0");
    EXPECT_EQ(Label(pop->m_BuildingCoinLab.Get()), "40");
    EXPECT_EQ(Text(pop->m_GoldProgress.Get()), "6/6");
    EXPECT_NEAR(Fill(pop->m_GoldProgress.Get()), 5.0f / 6.0f, 1e-4f);
    EXPECT_TRUE(pop->GoldBarBusy());
    Seconds(0.67 + 0.4 + 0.1);
    EXPECT_NEAR(Fill(pop->m_GoldProgress.Get()), 1.0f, 1e-4f);
    EXPECT_FALSE(pop->GoldBarBusy());
    // The gold box popup opens over it, and the win popup stays below.
    ASSERT_TRUE(FramesUntil([this] {
        const UIBase* box = ui_->GetCached(UIView::GoldBoxPop);
        return box != nullptr && box->State() == UIState::Enabled;
    }));
    EXPECT_TRUE(ui_->CheckUIExist(UIView::WinPop));
    EXPECT_EQ(log.CountContaining("Can not load ui config named"), 0);
}

TEST_F(WinPopTest, TheThemeBarMovesTowardsTheNextThemeAndTheLayoutMakesRoomForIt) {
    // The shipped catalogue: level themes at 5 and 12.
    WinPop* pop = WinAndOpen(7);
    ASSERT_NE(pop, nullptr);
    ASSERT_FALSE(pop->noThemeProgressBar);
    CustomProgress* theme = pop->m_ThemeProgress.Get();
    EXPECT_TRUE(theme->gameObject()->activeSelf());
    EXPECT_EQ(Text(theme), "9/13");
    EXPECT_NEAR(Fill(theme), 2.0f / 7.0f, 1e-4f);
    EXPECT_EQ(Y(pop->m_WellDoneRect.Get()), 588.0f);
    EXPECT_EQ(Y(pop->m_NutRect.Get()), 295.0f);
    EXPECT_EQ(Y(pop->m_NutEffectRect.Get()), 300.0f);
    EXPECT_EQ(Y(pop->m_StartPointRect.Get()), 295.0f);
    EXPECT_EQ(Y(pop->m_GoldProgressRect.Get()), 84.0f);
    EXPECT_EQ(Y(pop->m_BtnArea.Get()), -512.0f);
    Seconds(0.6);
    EXPECT_NEAR(Fill(theme), 2.0f / 7.0f, 1e-4f);
    Seconds(0.5);
    EXPECT_NEAR(Fill(theme), 3.0f / 7.0f, 1e-4f);
    // The next theme's thumbnail came in and is held while the popup shows.
    EXPECT_EQ(pop->HeldThumbKey(), "listthemebgthumb/pre_30027");
    EXPECT_NE(pop->m_ThemeImage->sprite(), nullptr);
    EXPECT_FALSE(pop->obtainedTheme);
    EXPECT_EQ(pop->m_HomeBtn->gameObject()->activeSelf(), true);
    EXPECT_EQ(pop->m_NextBtnRect->anchoredPosition().x, 127.0f);
}

TEST_F(WinPopTest, TheWinThatReachesAThemeLeadsNextToTheThemePopup) {
    testsupport::LogCapture log;
    WinPop* pop = WinAndOpen(11);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(Text(pop->m_ThemeProgress.Get()), "13/13");
    EXPECT_TRUE(pop->obtainedTheme);
    EXPECT_EQ(pop->obtainedThemeId, 30027);
    Seconds(1.2);
    EXPECT_NEAR(Fill(pop->m_ThemeProgress.Get()), 1.0f, 1e-4f);
    pop->OnClickContinue();
    Seconds(0.6 + 0.7 + 0.2);
    // The theme popup shows the theme reached and sends the win popup away; no level starts yet.
    ThemePop* theme = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        theme = dynamic_cast<ThemePop*>(ui_->GetCached(UIView::ThemePop));
        return theme != nullptr && theme->State() == UIState::Enabled;
    }));
    EXPECT_EQ(theme->themeId, 30027);
    EXPECT_EQ(theme->HeldThumbKey(), "listthemebgthumb/pre_30027");
    EXPECT_EQ(CoreplayMgr::Instance().PlayedLevelCount(), 12);
    EXPECT_FALSE(ui_->CheckUIExist(UIView::WinPop));
    EXPECT_EQ(log.CountContaining("ThemePop is null"), 0);
}

TEST_F(WinPopTest, WithoutTheThemePopupTheWinThatReachesAThemeLeadsNextOnAsAnyOther) {
    // A build whose screens lack the theme popup.
    nlohmann::json config = nlohmann::json::array();
    for (const auto& [view, info] : UIConfigMgr::uiPaths())
        if (view != UIView::ThemePop) config.push_back({{"name", info.name}, {"path", info.path}, {"isLocal", info.isLocal}});
    UIConfigMgr::Read(config.dump());
    testsupport::LogCapture log;
    WinPop* pop = WinAndOpen(11);
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(pop->obtainedTheme);
    Seconds(1.2);
    pop->OnClickContinue();
    Seconds(0.6 + 0.7 + 0.5);
    EXPECT_EQ(log.CountContaining("ThemePop"), 0);
    EXPECT_FALSE(ui_->CheckUIExist(UIView::WinPop));
    EXPECT_EQ(CoreplayMgr::Instance().CurLevelKind(), LevelKind::MainLevel);
    EXPECT_TRUE(CoreplayMgr::Instance().CheckSaveData()) << "the next level is in progress";
    EXPECT_TRUE(ThemeMgr::Instance().CheckThemeItemObtained(30027)) << "the theme is unlocked all the same";
}

TEST_F(WinPopTest, ASpecialLevelShowsNoThemeBarAndNextStartsTheNextMainLevel) {
    WinPop* pop = WinAndOpen(9, LevelKind::SpecialLevel);
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(pop->noThemeProgressBar);
    EXPECT_FALSE(pop->m_ThemeProgress->gameObject()->activeSelf());
    EXPECT_EQ(Y(pop->m_WellDoneRect.Get()), 495.0f);
    EXPECT_EQ(Y(pop->m_NutRect.Get()), 169.0f);
    EXPECT_EQ(Y(pop->m_NutEffectRect.Get()), 174.0f);
    EXPECT_EQ(Y(pop->m_GoldProgressRect.Get()), -18.0f);
    EXPECT_EQ(Y(pop->m_BtnArea.Get()), -461.0f);
    // The gold box still counts the special win.
    EXPECT_EQ(Text(pop->m_GoldProgress.Get()), "1/6");
    EXPECT_EQ(CoreplayMgr::Instance().PlayedLevelCount(), 9);
    pop->OnClickContinue();
    Seconds(0.6 + 0.7 + 0.5);
    EXPECT_EQ(CoreplayMgr::Instance().CurLevelKind(), LevelKind::MainLevel);
    EXPECT_TRUE(CoreplayMgr::Instance().CheckSaveData());
    EXPECT_FALSE(ui_->CheckUIExist(UIView::WinPop));
}

TEST_F(WinPopTest, TheNutFlyCountsTheBuildingCoinsUpToTheCountHeld) {
    PlayerAssetMgr::Instance().AddAsset(AssetType::BuildingCoin, 100);
    WinPop* pop = WinAndOpen(4);
    ASSERT_NE(pop, nullptr);
    AssetCountLabel* lab = pop->m_BuildingCoinLab.Get();
    EXPECT_EQ(Label(lab), "100");
    pop->OnClickContinue();
    EXPECT_FALSE(pop->m_NutRect->gameObject()->activeSelf());
    Seconds(0.6);
    Frames(9);
    const int32_t mid = std::stoi(Label(lab));
    EXPECT_GT(mid, 100);
    EXPECT_LT(mid, 106);
    Seconds(0.3);
    EXPECT_EQ(Label(lab), "106");
}

TEST_F(WinPopTest, TheHomeButtonAndItsGuideComeAfterTheThirdLevel) {
    struct Case {
        int32_t playedBefore;
        bool home;
        float nextX;
        bool guide;
    };
    for (const Case& c : {Case{1, false, -3.0f, false}, Case{2, true, 127.0f, true}, Case{3, true, 127.0f, false}}) {
        SCOPED_TRACE(c.playedBefore);
        WinPop* pop = WinAndOpen(c.playedBefore);
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->m_HomeBtn->gameObject()->activeSelf(), c.home);
        EXPECT_EQ(pop->m_NextBtnRect->anchoredPosition().x, c.nextX);
        EXPECT_FALSE(pop->m_GuidePanel->activeSelf());
        Seconds(1.4);
        EXPECT_EQ(pop->m_GuidePanel->activeSelf(), c.guide);
        ui_->Close(UIView::WinPop);
        Seconds(0.5);
    }
}

TEST_F(WinPopTest, NextAfterTheEighthWinOffersTheSpecialLevelWhichSendsThePopupAway) {
    WinPop* pop = WinAndOpen(7);
    ASSERT_NE(pop, nullptr);
    ASSERT_FALSE(pop->obtainedTheme);
    ASSERT_TRUE(CoreplayMgr::Instance().CheckShowSpecialLevel());
    pop->OnClickContinue();
    auto* offer = static_cast<SpecialRecommondPop*>(nullptr);
    ASSERT_TRUE(FramesUntil([&] {
        offer = dynamic_cast<SpecialRecommondPop*>(ui_->GetCached(UIView::SpecialRecommondPop));
        return offer != nullptr && offer->State() == UIState::Enabled;
    }));
    EXPECT_FALSE(ui_->CheckUIExist(UIView::WinPop));
}

TEST_F(WinPopTest, AThumbnailArrivingAfterThePopupClosedIsIgnoredAndGivesItsHoldBack) {
    WinPop* pop = WinAndOpen(7);
    ASSERT_NE(pop, nullptr);
    Seconds(0.5);
    ASSERT_EQ(pop->HeldThumbKey(), "listthemebgthumb/pre_30027");
    const std::shared_ptr<engine::Sprite> shown = pop->m_ThemeImage->sprite();
    ui_->Close(UIView::WinPop);
    Seconds(0.5);
    ASSERT_FALSE(ui_->CheckUIExist(UIView::WinPop));
    EXPECT_EQ(RemoteAssetBundleMgr::assetBundleDic().count("listthemebgthumb/pre_30027"), 0u);
    // The next showing asks for its picture and closes before it arrives: every worker is kept
    // busy until the popup has hidden, so the bundle's load waits behind them.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    engine::WorkerPool& pool = engine::WorkerPool::Shared();
    for (int32_t i = 0; i < pool.threadCount(); ++i) pool.Enqueue([released] { released.wait(); });
    Play(kLevel, 7);
    ui_->Open(UIView::WinPop, UIView::None, {}, false);
    for (int i = 0; i < 30 && !pop->Showing(); ++i) player().Step(1.0 / 60.0);
    ASSERT_TRUE(pop->Showing());
    ui_->Close(UIView::WinPop);
    for (int i = 0; i < 30 && pop->Showing(); ++i) player().Step(1.0 / 60.0);
    ASSERT_FALSE(pop->Showing());
    release.set_value();
    Seconds(0.5);
    // The late picture went nowhere and its hold was given back, so the bundle could unload.
    EXPECT_EQ(pop->m_ThemeImage->sprite(), shown);
    EXPECT_TRUE(pop->HeldThumbKey().empty());
    EXPECT_EQ(RemoteAssetBundleMgr::assetBundleDic().count("listthemebgthumb/pre_30027"), 0u);
}

TEST_F(WinPopTest, ScreenshotWithTheThemeBarMidFly) {
    PlayerAssetMgr::Instance().AddAsset(AssetType::BuildingCoin, 30);
    WinPop* pop = WinAndOpen(7);
    ASSERT_NE(pop, nullptr);
    Seconds(1.2);
    pop->OnClickContinue();
    Seconds(0.3);
    ExpectScreenshot("win_theme_bar_mid_fly");
}

TEST_F(WinPopTest, ScreenshotWithoutTheThemeBar) {
    WinPop* pop = WinAndOpen(9, LevelKind::SpecialLevel);
    ASSERT_NE(pop, nullptr);
    Seconds(1.2);
    ExpectScreenshot("win_no_theme_bar");
}

TEST_F(WinPopTest, ScreenshotOfAFullGoldBox) {
    StartWith(SaveKeys::GOLD_MODEL_DATA_KEY, R"({"GoldProgress":5,"ObtainedTimes":0})");
    WinPop* pop = WinAndOpen(2);
    ASSERT_NE(pop, nullptr);
    // The bar has filled and the gold box popup has opened over the popup.
    Seconds(2.0);
    ExpectScreenshot("win_full_gold_box");
}

TEST_F(WinPopTest, ScreenshotOfTheSpecialOffer) {
    ASSERT_NE(OpenAndSettle<SpecialRecommondPop>(UIView::SpecialRecommondPop), nullptr);
    Seconds(0.5);
    ExpectScreenshot("special_offer");
}

} // namespace
} // namespace game
