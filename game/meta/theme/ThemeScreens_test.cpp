// The theme page, its cells and the theme popup on their shipped templates, over the real theme
// manager, player assets and store with the build's bundles: what each cell shows, taps on
// locked, owned and buyable cells, buying, recycled cells, and the popup's two answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/ui/Text.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/framework/save/SaveKeys.h"
#include "game/assetbundles/load/RemoteAssetBundleMgr.h"
#include "game/meta/theme/ThemeBagCtrl.h"
#include "game/meta/theme/ThemeBgDownloader.h"
#include "game/meta/theme/ThemeItem.h"
#include "game/meta/theme/ThemePage.h"
#include "game/meta/theme/ThemePop.h"
#include "game/meta/testing/WinScreenScene.h"
#include "game/shell/ui/GlobalTip.h"

namespace game {
namespace {

// Counts ThemeSelected events in selected_ and offers helpers to open the page at a given
// progress, bring one theme's cell into view and read coins and thumbnail holds. A test that
// expects no change of theme checks that selected_ is still 0.
class ThemeScreensTest : public testsupport::WinScreenScene {
protected:
    void SetUp() override {
        WinScreenScene::SetUp();
        GlobalTip::CreateInstance();
        // Registered after the base scene is up and removed before it goes down, because the
        // action captures this fixture and must not stay in the hub beyond it.
        GameEventHub::Instance().Register(GameEvent::ThemeSelected, onSelected_);
    }
    void TearDown() override {
        GameEventHub::Instance().UnRegister(GameEvent::ThemeSelected, onSelected_);
        WinScreenScene::TearDown();
    }
    ThemePage* OpenPage(int32_t played) {
        // Progress is written and the unlocks worked out before the page opens, so its cells are
        // first filled from the finished state.
        CoreplayMgr::Instance().gameData->playedLevelCount = played;
        ThemeMgr::Instance().CheckAndUnlockThemeItem();
        return OpenAndSettle<ThemePage>(UIView::ThemePage);
    }
    // Scrolls the cell of the theme into view and returns it.
    ThemeItem* Shown(ThemePage* page, int32_t id) {
        engine::RecyclingGridView* grid = page->m_ThemeScroll->loopGridView.Get();
        const std::vector<int32_t>& ids = ThemeMgr::Instance().GetSortedBgId();
        const auto it = std::find(ids.begin(), ids.end(), id);
        // An id missing from the sorted list gives null, which the callers' ASSERT_NE turns into a
        // failure.
        if (it == ids.end()) return nullptr;
        const auto index = static_cast<int32_t>(it - ids.begin());
        // The grid has three cells to a row, so index 7 lies in row 7 / 3 = 2. Moving to column 0
        // brings the whole row into view.
        grid->MovePanelToItemByRowColumn(index / 3, 0);
        Frames(2);
        engine::GameObject* go = grid->GetShownItemByIndex(index);
        return go != nullptr ? go->GetComponent<ThemeItem>() : nullptr;
    }
    // An unset reference counts as off, just like an inactive object.
    static bool On(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    static int32_t Gold() { return PlayerAssetMgr::Instance().GetAssetCount(AssetType::GoldCoin); }
    // A key without a loader counts as 0, so a thumbnail that was released and one that was never
    // loaded look the same.
    static int32_t Holds(const std::string& key) {
        const auto& loaders = RemoteAssetBundleMgr::assetBundleDic();
        const auto it = loaders.find(key);
        return it != loaders.end() ? it->second->manuallyLoadCount : 0;
    }

    int selected_ = 0;
    engine::Action<> onSelected_{[this] { ++selected_; }};
};

TEST_F(ThemeScreensTest, EachCellShowsItsThemesState) {
    ThemePage* page = OpenPage(7);
    ASSERT_NE(page, nullptr);
    // All themes count here, locked ones included, not just those in view.
    EXPECT_EQ(page->m_ThemeScroll->loopGridView->itemCount(), 12);
    struct Case {
        int32_t id;
        bool lock, level, coin, selected;
        const char* label;
    };
    // Played 7: the default in use, the level-5 theme owned, the level-12 one locked with
    // "Level 13", the 500-coin theme buyable.
    const std::vector<Case> cases = {{30025, false, false, false, true, nullptr},
                                     {30026, false, false, false, false, nullptr},
                                     {30027, true, true, false, false, "Level 13"},
                                     {30029, true, true, false, false, "Level 31"},
                                     {30032, true, false, true, false, nullptr}};
    // A case is checked in full before the next scroll, since moving the grid may hand the same
    // cell to another theme.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ThemeItem* cell = Shown(page, c.id);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(On(cell->lockedStateObj), c.lock);
        EXPECT_EQ(On(cell->levelTextObj), c.level);
        EXPECT_EQ(cell->coinBtn->gameObject()->activeSelf(), c.coin);
        EXPECT_EQ(On(cell->selectedStateObj), c.selected);
        // The border and the selected mark exclude each other: exactly one of them is on in each
        // case.
        EXPECT_EQ(On(cell->borderObj), !c.selected);
        if (c.label != nullptr) {
            EXPECT_EQ(cell->levelText->TmpUGUI->text(), c.label);
        }
        if (c.coin) {
            EXPECT_EQ(cell->coinBtnText->text(), "500");
        }
        // Locked themes show their picture as well.
        EXPECT_NE(cell->previewImg->sprite(), nullptr);
    }
}

// Three levels played leave 30029 locked. The tip must name level 31, the same number its label
// shows.
TEST_F(ThemeScreensTest, ALockedCellExplainsItsLevelAndTheCellInUseIgnoresTaps) {
    ThemePage* page = OpenPage(3);
    ASSERT_NE(page, nullptr);
    ThemeItem* locked = Shown(page, 30029);
    ASSERT_NE(locked, nullptr);
    locked->OnSelectBtnClick();
    EXPECT_EQ(GlobalTip::Instance()->m_TipText->text(), "Reach level 31 to unlock this theme.");
    // Fetched only after the locked cell is done with, as this scroll may recycle that cell.
    ThemeItem* inUse = Shown(page, 30025);
    inUse->OnSelectBtnClick();
    EXPECT_EQ(selected_, 0);
    EXPECT_TRUE(On(inUse->selectedStateObj));
    EXPECT_EQ(ThemeMgr::Instance().GetUsingBgId(), 30025);
}

TEST_F(ThemeScreensTest, AnOwnedThemeWhoseBackgroundIsMissingIsDownloadedBeforeItGoesInUse) {
    ThemePage* page = OpenPage(7);
    ASSERT_NE(page, nullptr);
    ThemeItem* owned = Shown(page, 30026);
    ASSERT_NE(owned, nullptr);
    // Its background is on the server only: the download screen comes first.
    owned->OnSelectBtnClick();
    EXPECT_TRUE(FramesUntil([this] { return ui_->CheckUIExist(UIView::DownloadPop); }));
    // Checked once the download screen is up: asking for the download alone must neither send the
    // event nor change the theme in use.
    EXPECT_EQ(selected_, 0);
    EXPECT_EQ(ThemeMgr::Instance().GetUsingBgId(), 30025);
}

// The upper side of the price limit: 500 coins against a price of 500 must pass the check and
// leave 500 - 500 = 0. The tap goes to the cell itself, not its coin button, and buys all the
// same.
TEST_F(ThemeScreensTest, BuyingWithExactlyThePriceLeavesNoCoinsAndOwnsTheTheme) {
    PlayerAssetMgr::Instance().AddAsset(AssetType::GoldCoin, 500);
    ThemePage* page = OpenPage(7);
    ASSERT_NE(page, nullptr);
    ThemeItem* cell = Shown(page, 30032);
    ASSERT_NE(cell, nullptr);
    cell->OnSelectBtnClick();
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(page->m_CoinAssetCtr->m_CountText->text(), "0");
    EXPECT_TRUE(ThemeMgr::Instance().CheckThemeItemObtained(30032));
    // The same cell object is read again, so the purchase must have redrawn it in place.
    EXPECT_FALSE(cell->coinBtn->gameObject()->activeSelf());
    EXPECT_FALSE(On(cell->lockedStateObj));
    // Bought and kept at once, with the coins it cost.
    EXPECT_NE(PrefsUtil::GetString(SaveKeys::THEME_MODEL_DATA_KEY).find("30032"), std::string::npos);
    // The background is fetched before it goes in use.
    EXPECT_TRUE(FramesUntil([this] { return ui_->CheckUIExist(UIView::DownloadPop); }));
}

// The lower side of the limit: 499 is one short of 500, so the coins stay untouched and the shop
// opens instead.
TEST_F(ThemeScreensTest, TooFewCoinsLeadToTheShopAndBuyNothing) {
    PlayerAssetMgr::Instance().AddAsset(AssetType::GoldCoin, 499);
    ThemePage* page = OpenPage(7);
    ThemeItem* cell = Shown(page, 30032);
    cell->OnCoinBtnClick();
    EXPECT_TRUE(FramesUntil([this] { return ui_->CheckUIExist(UIView::ShopPage); }));
    EXPECT_EQ(Gold(), 499);
    EXPECT_FALSE(ThemeMgr::Instance().CheckThemeItemObtained(30032));
    EXPECT_TRUE(ui_->CheckUIExist(UIView::ThemePage)) << "the shop opens over the page";
}

// Owning must follow from a successful spend, not from the check before it. With no coins, 0 is at
// least -5, so the check lets the purchase through and only the refused spend can stop it.
TEST_F(ThemeScreensTest, ACoinThemeIsOwnedOnlyWhenItsCoinsWereSpent) {
    ThemePage* page = OpenPage(7);
    ThemeItem* cell = Shown(page, 30032);
    ASSERT_NE(cell, nullptr);
    // A price the assets refuse to spend (below zero) passes the "enough coins" check.
    cell->itemUIData.cost = -5;
    // Created just before the tap, so the count of one covers the tap alone and not the opening of
    // the page.
    testsupport::LogCapture log;
    cell->OnCoinBtnClick();
    EXPECT_EQ(log.CountContaining("Error In ChangeAssetCount < 0"), 1);
    EXPECT_FALSE(ThemeMgr::Instance().CheckThemeItemObtained(30032));
    EXPECT_EQ(Gold(), 0);
}

// Guards the balance of thumbnail loads and releases. A refill that loaded again without releasing
// would raise the count to 2, 3 and 4 over the three rounds; one that released without loading
// would drop it to 0.
TEST_F(ThemeScreensTest, ACellShownAgainWithTheSameThemeKeepsItsThumbnailAndOneHold) {
    ThemePage* page = OpenPage(7);
    ThemeItem* cell = Shown(page, 30025);
    ASSERT_NE(cell, nullptr);
    const std::string key = ThemeBgDownloader::GetGameBgThumbAddress(30025);
    EXPECT_EQ(Holds(key), 1);
    // The grid fills a cell it shows again at the same place as it filled it first.
    for (int i = 0; i < 3; ++i) {
        cell->Init(cell->itemUIData.gridViewItemIndex, ThemeBagCtrl::Instance(), page->m_ThemeScroll->loopGridView.Get());
        EXPECT_TRUE(cell->previewImg->gameObject()->activeSelf());
        EXPECT_NE(cell->previewImg->sprite(), nullptr);
        EXPECT_EQ(cell->curBgThumbKey, key);
        EXPECT_EQ(Holds(key), 1);
    }
    // Refilled by the grid, cells swap themes: each theme shown is held once, by its cell.
    page->m_ThemeScroll->Show(true);
    engine::RecyclingGridView* grid = page->m_ThemeScroll->loopGridView.Get();
    // Without this the loop below would pass with nothing checked if the grid showed no cells.
    ASSERT_FALSE(grid->shownIndices().empty());
    for (const int32_t index : grid->shownIndices()) {
        const ThemeItem* shown = grid->GetShownItemByIndex(index)->GetComponent<ThemeItem>();
        SCOPED_TRACE(shown->curBgThumbKey);
        EXPECT_EQ(shown->itemUIData.gridViewItemIndex, index);
        EXPECT_NE(shown->previewImg->sprite(), nullptr);
        EXPECT_EQ(Holds(shown->curBgThumbKey), 1);
    }
}

TEST_F(ThemeScreensTest, ALevelThemeThatNoLevelUnlocksShowsNoStateAndIgnoresTaps) {
    ThemePage* page = OpenPage(7);
    ThemeItem* cell = Shown(page, 30026);
    ASSERT_NE(cell, nullptr);
    // The level-5 theme as one with no unlock level, not owned.
    cell->itemUIData = {cell->itemUIData.gridViewItemIndex, 30026, false, false, BgObtainWay::Level, 0, 0, false};
    cell->RefreshUI();
    EXPECT_FALSE(On(cell->lockedStateObj));
    EXPECT_FALSE(On(cell->levelTextObj));
    EXPECT_FALSE(cell->coinBtn->gameObject()->activeSelf());
    cell->OnSelectBtnClick();
    // Gives a download screen time to appear; checked at once, its absence would prove little.
    Seconds(0.3);
    EXPECT_FALSE(ui_->CheckUIExist(UIView::DownloadPop));
    EXPECT_EQ(selected_, 0);
}

TEST_F(ThemeScreensTest, CollectStartsTheNextLevelAndKeepsTheBackground) {
    Play("3-3-3-3|false|2_2_2,1_1,1,|false", 11);
    RecordWin();
    // The braces fix the type: UIWillShow accepts exactly an int32_t and would otherwise fall back
    // to the theme in use.
    ThemePop* pop = OpenAndSettle<ThemePop>(UIView::ThemePop, int32_t{30027});
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->HeldThumbKey(), "listthemebgthumb/pre_30027");
    pop->OnCollectClick();
    EXPECT_TRUE(CoreplayMgr::Instance().CheckSaveData()) << "the next level is in progress";
    // The touch mask must be up as soon as the click returns, so no second answer can come in
    // during the flight.
    EXPECT_TRUE(ui_->IsBlock());
    EXPECT_TRUE(FramesUntil([this] { return !ui_->CheckUIExist(UIView::ThemePop); }));
    EXPECT_EQ(ThemeMgr::Instance().GetUsingBgId(), 30025);
    EXPECT_EQ(selected_, 0);
    EXPECT_TRUE(ThemeMgr::Instance().CheckThemeItemObtained(30027));
    // Checked after the popup has gone, because the hold is given back in UIDisabled.
    EXPECT_EQ(Holds("listthemebgthumb/pre_30027"), 0);
}

TEST_F(ThemeScreensTest, ScreenshotOfThePage) {
    // The amount shows in the page's coin counter, so changing it calls for a new reference image.
    PlayerAssetMgr::Instance().AddAsset(AssetType::GoldCoin, 650);
    ASSERT_NE(OpenPage(7), nullptr);
    Seconds(0.5);
    ExpectScreenshot("theme_page");
}

TEST_F(ThemeScreensTest, ScreenshotOfThePopup) {
    // No win is played first; the popup draws its picture from the theme id alone.
    ASSERT_NE(OpenAndSettle<ThemePop>(UIView::ThemePop, int32_t{30027}), nullptr);
    Seconds(0.5);
    ExpectScreenshot("theme_pop");
}

} // namespace
} // namespace game
