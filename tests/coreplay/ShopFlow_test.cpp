// The shop, the themes and the gold box end to end: started through the same start-up library as
// hexisle, levels won through taps on the bolts, the screens reached and answered through taps
// at their buttons, and what the player got checked again after a restart.
#include "tests/coreplay/LevelScreenTest.h"

#include "engine/log/testing/LogCapture.h"
#include "game/coreplay/ui/WinPop.h"
#include "game/shell/settings/RateEvaluatePop.h"
#include "game/coreplay/ui/BannerLayerCtrl.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/meta/home/HomePage.h"
#include "game/meta/reward/GoldBoxPop.h"
#include "game/meta/reward/GoldProgressMgr.h"
#include "game/meta/shop/ShopMgr.h"
#include "game/meta/shop/ShopPage.h"
#include "game/meta/shop/ShopRewardPop.h"
#include "game/meta/shop/RemoveAdPop.h"
#include "game/meta/theme/ThemeBgDownloader.h"
#include "game/meta/theme/ThemeItem.h"
#include "game/meta/theme/ThemeMgr.h"
#include "game/meta/theme/ThemePage.h"
#include "game/meta/theme/ThemePop.h"

namespace game {
namespace {

// Drives the shop, theme and gold box screens against a running game. Each test first seeds a
// saved store with StoreAt, which runs the game once and quits, then calls Start so that the game
// loads that store as it would for a returning player. Most go on through PlayFromHome to a level
// panel, which WinThroughTaps and OpenThemePage then take. The helpers report failure by returning
// null, so a test asserts on the pointer before using it. Panel and popup pointers belong to one
// run of the game and have to be fetched again after Quit and Start.
class ShopFlowTest : public LevelScreenTest {
protected:
    // A store as a player left it after `played` levels, with no level in progress.
    void StoreAt(int32_t played, int32_t gold, int32_t goldProgress = 0) {
        // A failed assertion here leaves only StoreAt, not the test that called it.
        ASSERT_TRUE(StartPastWelcome());
        GameDataCtrl& data = *CoreplayMgr::Instance().gameData;
        data.playedLevelCount = played;
        data.playingLevelInfo.clear();
        // Marks the directly edited fields as needing a save, since they were written without
        // going through the game's own play flow.
        data.IsNeedSave = true;
        GoldProgressMgr::Instance().goldProgressData->SetGoldProgress(goldProgress);
        // Adds to what the store already holds rather than setting it, so the tests' totals rely
        // on starting from a store without coins.
        PlayerAssetMgr::Instance().AddAsset(AssetType::GoldCoin, gold);
        // Quitting ends the seeding run; the values count only once the test's own Start has
        // loaded them again.
        Quit();
    }
    // From the home page to the level screen, free for taps and listening for its wins.
    GamePanel* PlayFromHome() {
        // Waits for the home page to settle before tapping. A wait that runs out gives null
        // instead of a test failure, and the caller's ASSERT_NE reports it.
        if (!FramesUntil([] { return FirstScreenSettled(UIView::HomePage); })) return nullptr;
        if (!Tap("UIRoot/Bottom/HomePage/Panel/PlayButton")) return nullptr;
        if (!FramesUntil([] { return Settled(UIView::GamePanel); }) || !WaitUnblocked()) return nullptr;
        auto* panel = dynamic_cast<GamePanel*>(UIManager::Instance()->GetCached(UIView::GamePanel));
        // Unregistering first keeps onWin_ from being registered twice when a test comes through
        // here again, as the starter bundle test does after its restart.
        CoreplayEventHub::Instance().UnRegister(CoreplayEvent::GameWinPure, onWin_);
        CoreplayEventHub::Instance().Register(CoreplayEvent::GameWinPure, onWin_);
        return panel;
    }
    // Plays the current level to its end and returns the win popup once it shows, or null if a
    // wait runs out. The level must already be open and free for taps, as PlayFromHome leaves it.
    WinPop* WinThroughTaps(GamePanel& panel) {
        // Cleared before playing so that wins from an earlier level are not taken for this one.
        wins_ = 0;
        PlayToAWin(panel, CoreplayMgr::Instance().PlayedLevelCount());
        // At its levels the rate prompt comes first; closing it leads on to the win popup.
        if (!FramesUntil([] { return Shown(UIView::WinPop) || Shown(UIView::RateEvaluatePop); })) return nullptr;
        // A cached popup need not be on screen, so the pointer alone is not enough; Shown decides
        // whether there is a rate prompt to close.
        if (auto* rate = Screen<RateEvaluatePop>(UIView::RateEvaluatePop); rate != nullptr && Shown(UIView::RateEvaluatePop)) {
            if (!WaitUnblocked()) return nullptr;
            Tap(rate->m_CloseBtn->gameObject());
        }
        // Passes at once if the win popup was what ended the first wait; otherwise it waits for
        // the popup that follows the closed rate prompt.
        if (!FramesUntil([] { return Shown(UIView::WinPop); })) return nullptr;
        return dynamic_cast<WinPop*>(UIManager::Instance()->GetCached(UIView::WinPop));
    }
    // Gives null both when nothing is cached for the view and when the cached screen is of another
    // type. It says nothing about whether the screen is showing.
    template <class T> static T* Screen(UIView view) { return dynamic_cast<T*>(UIManager::Instance()->GetCached(view)); }
    static int32_t Gold() { return PlayerAssetMgr::Instance().GetAssetCount(AssetType::GoldCoin); }
    // The theme page from the level screen's theme button.
    ThemePage* OpenThemePage(GamePanel& panel) {
        TapButton(panel.m_ThemeBtn.Get());
        if (!FramesUntil([] { return Settled(UIView::ThemePage); })) return nullptr;
        return Screen<ThemePage>(UIView::ThemePage);
    }
    // Finds the cell by the theme's place in the sorted list, which must contain id. The grid
    // hands out only cells it currently shows, so the row is scrolled into view first, and null
    // means the cell still isn't shown.
    ThemeItem* CellOf(ThemePage& page, int32_t id) {
        engine::RecyclingGridView* grid = page.m_ThemeScroll->loopGridView.Get();
        const std::vector<int32_t>& ids = ThemeMgr::Instance().GetSortedBgId();
        const auto index = static_cast<int32_t>(std::find(ids.begin(), ids.end(), id) - ids.begin());
        // The grid has three cells to a row: index 7, for example, lies in row 7 / 3 = 2.
        grid->MovePanelToItemByRowColumn(index / 3, 0);
        // Gives the grid a few frames to lay out the cells at the new scroll position before one
        // is asked for.
        Frames(3);
        engine::GameObject* go = grid->GetShownItemByIndex(index);
        return go != nullptr ? go->GetComponent<ThemeItem>() : nullptr;
    }
};

// With five levels played and a gold progress of 5, the next win is the sixth and opens the box.
// The 100 coins are already in the player's assets by then (40 + 100 = 140), while the box's label
// still starts from 40.
TEST_F(ShopFlowTest, TheSixthWinOpensTheGoldBoxWhoseCollectCountsTheGoldUpFromBeforeTheBox) {
    StoreAt(5, 40, 5);
    // Created after StoreAt and before Start, so it covers the start-up of the tested run but not
    // the seeding run.
    testsupport::LogCapture log;
    Start();
    GamePanel* panel = PlayFromHome();
    ASSERT_NE(panel, nullptr);
    WinPop* win = WinThroughTaps(*panel);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(Gold(), 140);
    ASSERT_TRUE(FramesUntil([] { return Shown(UIView::GoldBoxPop); }));
    auto* box = Screen<GoldBoxPop>(UIView::GoldBoxPop);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(WaitUnblocked());
    EXPECT_EQ(box->m_FlyCoinBar->m_CountText->text(), "40");
    Tap(box->m_CollectNoAdBtn->gameObject());
    // The bar counts up while the coins land, and ends on the coins held.
    std::vector<int32_t> seen;
    // The label is read before the check for the closed box, so at least one value is recorded and
    // the last pass still adds the final one.
    ASSERT_TRUE(FramesUntil([&] {
        seen.push_back(std::stoi(box->m_FlyCoinBar->m_CountText->text()));
        return !UIManager::Instance()->CheckUIExist(UIView::GoldBoxPop);
    }));
    EXPECT_EQ(seen.front(), 40);
    EXPECT_EQ(seen.back(), 140);
    // Equal neighbours are fine here, as the label may stand still for some frames; it just must
    // not go down.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // A value strictly between the two ends shows that the label counted, rather than jumping from
    // 40 to 140.
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](int32_t v) { return v > 40 && v < 140; }));
    // The player goes on from the win popup below.
    EXPECT_TRUE(win->Showing());
    EXPECT_EQ(log.CountContaining("Can not load ui config named"), 0);
}

// Eleven levels played make this the twelfth win, which offers theme 30027. Collecting it adds the
// theme to those owned and moves on to level 13, but 30025 stays the background in use.
TEST_F(ShopFlowTest, TheWinThatReachesAThemeOffersItAndCollectKeepsTheBackground) {
    StoreAt(11, 0);
    testsupport::LogCapture log;
    Start();
    GamePanel* panel = PlayFromHome();
    ASSERT_NE(panel, nullptr);
    WinPop* win = WinThroughTaps(*panel);
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(win->obtainedTheme);
    Frames(90);
    Tap(win->m_NextBtn->gameObject());
    ASSERT_TRUE(FramesUntil([] { return Shown(UIView::ThemePop); }));
    auto* pop = Screen<ThemePop>(UIView::ThemePop);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->themeId, 30027);
    ASSERT_TRUE(WaitUnblocked());
    Tap(pop->m_CollectBtn->gameObject());
    ASSERT_TRUE(FramesUntil([] { return !UIManager::Instance()->CheckUIExist(UIView::ThemePop) && !Blocked(); }));
    EXPECT_EQ(CoreplayMgr::Instance().CurLevelIndex(), 13);
    EXPECT_TRUE(CoreplayMgr::Instance().CheckSaveData());
    EXPECT_EQ(ThemeMgr::Instance().GetUsingBgId(), 30025);
    EXPECT_TRUE(ThemeMgr::Instance().CheckThemeItemObtained(30027));
    EXPECT_EQ(log.CountContaining("Can not load ui config named"), 0);
}

// Tests the boundary where the coins equal the price: 500 - 500 = 0. The purchase is checked in
// the running game and again after a restart, to show that both the spent coins and the theme were
// saved.
TEST_F(ShopFlowTest, ACoinThemeBoughtWithExactlyItsPriceLeavesNoGoldAndStaysOwned) {
    StoreAt(12, 500);
    Start();
    GamePanel* panel = PlayFromHome();
    ASSERT_NE(panel, nullptr);
    ThemePage* page = OpenThemePage(*panel);
    ASSERT_NE(page, nullptr);
    // The level's clock stands while the page is up.
    EXPECT_FALSE(CoreplayMgr::Instance().gameData->gameStartTime.has_value());
    ThemeItem* cell = CellOf(*page, 30032);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->coinBtn->gameObject()->activeInHierarchy());
    Tap(cell->coinBtn->gameObject());
    Frames(2);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(page->m_CoinAssetCtr->m_CountText->text(), "0");
    EXPECT_TRUE(ThemeMgr::Instance().CheckThemeItemObtained(30032));
    Quit();
    Start();
    ASSERT_TRUE(FramesUntil([] { return FirstScreenSettled(UIView::HomePage); }));
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(ThemeMgr::Instance().CheckThemeItemObtained(30032));
}

// Follows one player from a theme they can't afford, through the bundle and ad removal, to a
// restart. The screens stack up on the way, so they are closed from the top down: reward, shop,
// then theme page.
TEST_F(ShopFlowTest, TheStarterBundleIsBoughtOnceAndAdRemovalTakesTheBannerAway) {
    StoreAt(12, 0);
    Start();
    GamePanel* panel = PlayFromHome();
    ASSERT_NE(panel, nullptr);
    // Too few coins for a theme lead to the shop.
    ThemePage* page = OpenThemePage(*panel);
    ASSERT_NE(page, nullptr);
    ThemeItem* cell = CellOf(*page, 30032);
    ASSERT_NE(cell, nullptr);
    Tap(cell->coinBtn->gameObject());
    ASSERT_TRUE(FramesUntil([] { return Shown(UIView::ShopPage); }) && WaitUnblocked());
    auto* shop = Screen<ShopPage>(UIView::ShopPage);
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->m_CoinBundleItem);
    Tap(shop->m_CoinBundleItem->m_PurchaseBtn->gameObject());
    ASSERT_TRUE(FramesUntil([] { return Shown(UIView::ShopRewardPop); }) && WaitUnblocked());
    // The offer goes from the shop page that is still open beneath the reward popup, not only the
    // next time the shop is opened.
    EXPECT_FALSE(shop->m_CoinBundleItem);
    EXPECT_EQ(Gold(), 500);
    // StoreAt doesn't touch Undo, so the total counts what a new store holds as well as what the
    // bundle adds.
    EXPECT_EQ(PlayerAssetMgr::Instance().GetAssetCount(AssetType::Undo), 5 + 5);
    auto* reward = Screen<ShopRewardPop>(UIView::ShopRewardPop);
    Tap(reward->m_ContinueBtn->gameObject());
    ASSERT_TRUE(FramesUntil([] { return !UIManager::Instance()->CheckUIExist(UIView::ShopRewardPop) && !Blocked(); }));
    Tap(shop->m_CloseBtn->gameObject());
    ASSERT_TRUE(FramesUntil([] { return !UIManager::Instance()->CheckUIExist(UIView::ShopPage) && !Blocked(); }));
    Tap(page->m_CloseBtn->gameObject());
    ASSERT_TRUE(FramesUntil([] { return Settled(UIView::GamePanel); }));
    EXPECT_TRUE(CoreplayMgr::Instance().gameData->gameStartTime.has_value()) << "the clock runs again";

    // The banner strip's close button offers ad removal; buying it takes the strip away.
    BannerLayerCtrl* banner = panel->m_BannerLayerCtrl.Get();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->gameObject()->activeInHierarchy());
    Tap(banner->m_BannerCloseBtn->gameObject());
    ASSERT_TRUE(FramesUntil([] { return Shown(UIView::RemoveAdPop); }) && WaitUnblocked());
    Tap(Screen<RemoveAdPop>(UIView::RemoveAdPop)->m_YesBtn->gameObject());
    ASSERT_TRUE(FramesUntil([] { return !UIManager::Instance()->CheckUIExist(UIView::RemoveAdPop) && !Blocked(); }));
    EXPECT_TRUE(ShopMgr::Instance().IsRemoveAd());
    // activeSelf shows that the strip itself was switched off; activeInHierarchy would also be
    // false if only a parent were hidden.
    EXPECT_FALSE(banner->gameObject()->activeSelf());

    // After a restart the starter is gone from the shop and the adverts stay off.
    Quit();
    Start();
    // The panel from before Quit belongs to the ended run, so the pointer is replaced before it is
    // used again.
    panel = PlayFromHome();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(ShopMgr::Instance().IsRemoveAd());
    EXPECT_FALSE(panel->m_BannerLayerCtrl->gameObject()->activeSelf());
    // Opened directly because the player now holds 500 coins, enough to buy theme 30032, so
    // tapping its coin button would no longer lead to the shop.
    UIManager::Instance()->Open(UIView::ShopPage);
    ASSERT_TRUE(FramesUntil([] { return Shown(UIView::ShopPage); }));
    EXPECT_FALSE(Screen<ShopPage>(UIView::ShopPage)->m_CoinBundleItem);
    EXPECT_EQ(Gold(), 500);
}

// Opening and closing the shop without buying must leave the 120 coins as they were.
TEST_F(ShopFlowTest, TheHomePagesGoldLabelOpensTheShopAndItsCloseLeadsBackHome) {
    StoreAt(3, 120);
    Start();
    ASSERT_TRUE(FramesUntil([] { return FirstScreenSettled(UIView::HomePage); }) && WaitUnblocked());
    auto* home = Screen<HomePage>(UIView::HomePage);
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->m_GoldCoinLab);
    EXPECT_EQ(home->m_GoldCoinLab->m_CountText->text(), "120");
    Tap(home->m_GoldCoinLab->gameObject());
    ASSERT_TRUE(FramesUntil([] { return Shown(UIView::ShopPage); }) && WaitUnblocked());
    auto* shop = Screen<ShopPage>(UIView::ShopPage);
    ASSERT_NE(shop, nullptr);
    Tap(shop->m_CloseBtn->gameObject());
    ASSERT_TRUE(FramesUntil([] { return !UIManager::Instance()->CheckUIExist(UIView::ShopPage) && !Blocked(); }));
    EXPECT_TRUE(Shown(UIView::HomePage));
    EXPECT_EQ(Gold(), 120);
}

TEST_F(ShopFlowTest, ABoughtThemeIsFetchedFromTheBuildsRemoteFolderAndBecomesTheLevelsBackground) {
    // As hexisle starts: the build's own folder of remote bundles.
    options_.contentRoot.reset();
    // Comes after the content root is reset, so the seeding run and the tested run start with the
    // same options.
    StoreAt(12, 500);
    testsupport::LogCapture log;
    Start();
    GamePanel* panel = PlayFromHome();
    ASSERT_NE(panel, nullptr);
    const std::string before = panel->curThemeBgKey;
    ThemePage* page = OpenThemePage(*panel);
    ASSERT_NE(page, nullptr);
    ThemeItem* cell = CellOf(*page, 30032);
    ASSERT_NE(cell, nullptr);
    Tap(cell->coinBtn->gameObject());
    // Bought, then selected once its background has come down.
    ASSERT_TRUE(FramesUntil([] { return ThemeMgr::Instance().GetUsingBgId() == 30032; }, 1200));
    ASSERT_TRUE(FramesUntil([] { return !Blocked(); }));
    Tap(page->m_CloseBtn->gameObject());
    ASSERT_TRUE(FramesUntil([] { return Settled(UIView::GamePanel); }));
    const std::string address = ThemeBgDownloader::GetGameBgAddress(30032);
    // The panel takes the new background in its own time after the theme page closes, so its key
    // is waited for rather than compared once.
    ASSERT_TRUE(FramesUntil([&] { return panel->curThemeBgKey == address; }));
    EXPECT_NE(address, before);
    EXPECT_NE(panel->m_GameBg1->sprite(), nullptr);
    EXPECT_NE(panel->m_GameBg2->sprite(), nullptr);
    EXPECT_EQ(Gold(), 0);
    EXPECT_FALSE(log.Contains("The download address is refused"));
    // Goes through the whole captured run, so an error logged anywhere from start-up to the new
    // background fails the test and prints its message.
    for (const auto& line : log.Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
}

} // namespace
} // namespace game
