// The game after a win, end to end: started through the same start-up library as hexisle, the
// levels played through taps on the bolts with the solver's moves, each win handed by the level
// screen to the win popup with its labels and bars, Next and Home tapped; and from a store at 7
// played levels the special level offered on Next, played, and left through its exit popup.
#include "tests/coreplay/LevelScreenTest.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "game/coreplay/ui/WinPop.h"
#include "game/framework/testing/BindFake.h"
#include "game/coreplay/ui/CoreplaySetting.h"
#include "game/coreplay/ui/SpecialExitPop.h"
#include "game/coreplay/ui/SpecialRecommondPop.h"
#include "game/framework/save/SaveKeys.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/meta/assets/AssetLabCtr.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/meta/reward/GoldBoxConst.h"
#include "game/meta/reward/GoldProgressMgr.h"
#include "game/meta/theme/ThemeMgr.h"
#include "game/meta/theme/ThemeBgDownloader.h"
#include "game/shell/launch/GameLauncher.h"
#include "game/shell/launch/WelcomePop.h"
#include "game/shell/settings/RateEvaluatePop.h"
#include "game/shell/settings/RateMgr.h"
#include "game/shell/events/GameEventHub.h"
#include "sdk/review/ReviewService.h"
#include "engine/assets/Resources.h"
#include "engine/core/Player.h"
#include "engine/core/RunRegistry.h"
#include "engine/system/NetworkReachability.h"
#include "engine/log/testing/LogCapture.h"

namespace game {
namespace {

constexpr const char* kDefaultThemeBg = "listthemebg/bg_30025";

class WinFlowTest : public LevelScreenTest {
protected:
    ~WinFlowTest() override {
        engine::Seam<LevelAnalyticsPort>::Reset();
        // A clock that read the player goes before the player does.
        engine::DateTime::SetClockSource([this] { return now_; });
        engine::Seam<engine::NetworkReachability::State>::Get().fixed = std::nullopt;
        engine::Seam<sdk::ReviewManager::State>::Reset();
    }

    // Starts the game with the level events recorded from the first frame on.
    void StartRecorded() {
        Start();
        events_ = &testsupport::BindFake<LevelAnalyticsPort, LevelEventRecorder>();
    }
    // Once the level screen is up and free for taps, listening for its wins.
    GamePanel* LevelScreenSettled() {
        if (!FramesUntil([] { return Settled(UIView::GamePanel); }) || !WaitUnblocked()) return nullptr;
        auto* panel = dynamic_cast<GamePanel*>(UIManager::Instance()->GetCached(UIView::GamePanel));
        if (panel == nullptr) return nullptr;
        CoreplayEventHub::Instance().UnRegister(CoreplayEvent::GameWinPure, onWin_);
        CoreplayEventHub::Instance().Register(CoreplayEvent::GameWinPure, onWin_);
        return panel;
    }
    // Plays the level on the board to its win and returns the win popup once it has settled.
    WinPop* WinThroughTaps(GamePanel& panel) {
        wins_ = 0;
        const int32_t played = CoreplayMgr::Instance().PlayedLevelCount();
        PlayToAWin(panel, played);
        if (!FramesUntil([] { return Shown(UIView::WinPop); })) return nullptr;
        return dynamic_cast<WinPop*>(UIManager::Instance()->GetCached(UIView::WinPop));
    }
    static int32_t Held(AssetType InType) { return PlayerAssetMgr::Instance().GetAssetCount(InType); }
    // The popup names its labels by what it asks of them; the template places asset labels.
    static std::string Label(const AssetCountLabel* InLab) {
        return dynamic_cast<const AssetLabCtr&>(*InLab).m_CountText->text();
    }
    static std::string Text(const CustomProgress* InBar) { return InBar->contentText->text(); }
    static float Fill(const CustomProgress* InBar) { return InBar->progressBar->fillAmount(); }

    LevelEventRecorder* events_ = nullptr;
};

// Three runs in one process, each ended the way the game ends: the end leaves nothing of its run
// behind, so a level won in run 1 is not in run 2's memory (run 2 starts on an empty store), and
// is back in run 3 only because run 3 reads run 1's store.
TEST_F(WinFlowTest, ThreeRunsInOneProcessCarryNothingOverButTheStore) {
    const std::filesystem::path store = dir_ / "data";
    const std::filesystem::path aside = dir_ / "data-run1";
    const auto endRun = [this] {
        app_.reset();
        // Only what the host keeps is still there: no manager, hub, port or table of the run.
        EXPECT_EQ(engine::RunRegistry::Count(), 0u);
        EXPECT_FALSE(CoreplayMgr::HasInstance());
        EXPECT_FALSE(PlayerAssetMgr::HasInstance());
        EXPECT_EQ(GameLauncher::LaunchStep(), LaunchState::None);
        Quit();
    };

    // Run 1: past the welcome screen, level 1 won through taps.
    ASSERT_TRUE(StartPastWelcome());
    GamePanel* panel = LevelScreenSettled();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(WinThroughTaps(*panel), nullptr);
    ASSERT_EQ(CoreplayMgr::Instance().PlayedLevelCount(), 1);
    Frames(30);
    endRun();

    // Run 2, on an empty store: a new player, welcomed again, at level 1.
    std::filesystem::rename(store, aside);
    ASSERT_TRUE(StartPastWelcome());
    EXPECT_EQ(CoreplayMgr::Instance().PlayedLevelCount(), 0);
    EXPECT_EQ(CoreplayMgr::Instance().CurLevelIndex(), 1);
    endRun();

    // Run 3, on run 1's store: the won level is there, read from the disk.
    std::filesystem::remove_all(store);
    std::filesystem::rename(aside, store);
    Start();
    ASSERT_TRUE(FramesUntil([] { return FirstScreenSettled(UIView::GamePanel); }));
    EXPECT_EQ(CoreplayMgr::Instance().PlayedLevelCount(), 1);
    EXPECT_EQ(CoreplayMgr::Instance().CurLevelIndex(), 2);
}

// The remote bundles the start and the win ask for (the next theme's background) come from the
// build's own folder: nothing on the way logs an error.
TEST_F(WinFlowTest, ANormalStartAndANormalWinLogNoError) {
    // As hexisle starts: the build's own folder of remote bundles.
    options_.contentRoot.reset();
    testsupport::LogCapture log;
    StartRecorded();
    ASSERT_TRUE(FramesUntil([&] { return WelcomePop::Instance() != nullptr && app_->ready(); }));
    Frames(10);
    ASSERT_TRUE(Tap("Launch/LaunchCanvas/WelcomePop/Panel/Window/PlayButton"));
    ASSERT_TRUE(FramesUntil([] { return FirstScreenSettled(UIView::GamePanel); }));
    GamePanel* panel = LevelScreenSettled();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(WinThroughTaps(*panel), nullptr);
    Frames(60);
    for (const auto& line : log.Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
    EXPECT_FALSE(log.Contains("The download address is refused"));
}

TEST_F(WinFlowTest, LevelsOneToThreeWonThroughTapsLeadOnThroughTheWinPopupAndHome) {
    StartRecorded();
    // The start-up fetches the next theme's background while the game comes up.
    bool nextThemeFetched = false;
    ASSERT_TRUE(FramesUntil([&] {
        nextThemeFetched = nextThemeFetched || ThemeBgDownloader::IsDownloadingThemeBg(30026);
        return WelcomePop::Instance() != nullptr && app_->ready();
    }));
    Frames(10);
    ASSERT_TRUE(Tap("Launch/LaunchCanvas/WelcomePop/Panel/Window/PlayButton"));
    ASSERT_TRUE(FramesUntil([&] {
        nextThemeFetched = nextThemeFetched || ThemeBgDownloader::IsDownloadingThemeBg(30026);
        return FirstScreenSettled(UIView::GamePanel);
    }));
    EXPECT_TRUE(nextThemeFetched);
    GamePanel* panel = LevelScreenSettled();
    ASSERT_NE(panel, nullptr);
    // The level stands on the default theme's two layers.
    EXPECT_EQ(panel->curThemeBgKey, kDefaultThemeBg);
    EXPECT_NE(panel->m_GameBg1->sprite(), nullptr);
    EXPECT_NE(panel->m_GameBg2->sprite(), nullptr);

    // Level by level: the first gold box of 6 wins and the theme bar towards the theme of level 5;
    // Next on levels 1 and 2, Home from level 3.
    struct Case {
        int32_t played;  // after the win
        const char* gold;
        const char* theme;
        bool home;
    };
    const Case cases[] = {
        {1, "1/6", "2/6", false},
        {2, "2/6", "3/6", false},
        {3, "3/6", "4/6", true},
    };
    int32_t coins = Held(AssetType::BuildingCoin);
    const int32_t gold = Held(AssetType::GoldCoin);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played);
        CoreplayMgr& mgr = CoreplayMgr::Instance();
        ASSERT_EQ(mgr.CurLevelIndex(), c.played);
        EXPECT_EQ(panel->m_BottomObj->activeSelf(), c.played > 2);
        EXPECT_FALSE(panel->m_TopBtnsObj->activeSelf());
        EXPECT_EQ(panel->m_BuildingCoinText->text(), "0");
        const int32_t nuts = mgr.GetCurrentLevelNuts();
        WinPop* pop = WinThroughTaps(*panel);
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(mgr.PlayedLevelCount(), c.played);
        EXPECT_EQ(Held(AssetType::BuildingCoin), coins + nuts);
        // The popup shows the counts from before the win and the bars from one step back.
        EXPECT_EQ(Label(pop->m_BuildingCoinLab.Get()), std::to_string(coins));
        EXPECT_EQ(Label(pop->m_GoldCoinLab.Get()), std::to_string(gold));
        EXPECT_EQ(Text(pop->m_GoldProgress.Get()), c.gold);
        EXPECT_EQ(Text(pop->m_ThemeProgress.Get()), c.theme);
        EXPECT_TRUE(pop->m_ThemeProgress->gameObject()->activeSelf());
        EXPECT_EQ(pop->m_HomeBtn->gameObject()->activeSelf(), c.home);
        EXPECT_EQ(pop->m_NextBtnRect->anchoredPosition().x, c.home ? 127.0f : -3.0f);
        Frames(90);
        // The level screen's counter below has counted every sorted nut.
        EXPECT_EQ(panel->m_BuildingCoinText->text(), std::to_string(nuts));
        EXPECT_NEAR(Fill(pop->m_GoldProgress.Get()), c.played / 6.0f, 1e-4f);
        EXPECT_NEAR(Fill(pop->m_ThemeProgress.Get()), c.played / 5.0f, 1e-4f);
        EXPECT_EQ(pop->HeldThumbKey(), "listthemebgthumb/pre_30026");
        coins += nuts;
        if (c.home) break;

        // Next: the nut flies into the label, which counts up to the coins held, and the next
        // level drops in on the level screen below.
        Tap(pop->m_NextBtn->gameObject());
        EXPECT_TRUE(FramesUntil([&] { return Label(pop->m_BuildingCoinLab.Get()) == std::to_string(coins); }));
        EXPECT_TRUE(pop->Showing());
        ASSERT_TRUE(FramesUntil([pop] { return !pop->Showing(); }));
        ASSERT_NE(LevelScreenSettled(), nullptr);
    }

    // After the third win the home-button guide comes; its button leads to the home page.
    WinPop* pop = dynamic_cast<WinPop*>(UIManager::Instance()->GetCached(UIView::WinPop));
    ASSERT_NE(pop, nullptr);
    ASSERT_TRUE(FramesUntil([pop] { return pop->m_GuidePanel->activeSelf(); }));
    Tap(pop->m_GuideHomeBtn->gameObject());
    ASSERT_TRUE(FramesUntil([] { return Settled(UIView::HomePage); }));
    EXPECT_FALSE(pop->Showing());

    EXPECT_EQ(events_->starts, (std::vector<std::string>{"Other_Main", "Win_Next_Main", "Win_Next_Main"}));
    EXPECT_EQ(events_->ends, (std::vector<std::string>{"Win", "Win", "Win"}));
    SaveLoadMgr::Instance()->HighPrioritySave();
    EXPECT_EQ(Stored(SaveKeys::GOLD_MODEL_DATA_KEY), nlohmann::json::parse(R"({"GoldProgress":3,"ObtainedTimes":0})"));
    EXPECT_EQ(Stored(SaveKeys::THEME_MODEL_DATA_KEY), nlohmann::json::parse(R"({"obtainedBgId":[30025],"usingBgId":30025})"));
    const nlohmann::json game = Stored(SaveKeys::GAME_MODEL_DATA_KEY_S);
    EXPECT_EQ(game["PlayedLevelCount"], 3);
    EXPECT_EQ(game["CurLevelSaveData"]["LevelInfo"], "");
    EXPECT_EQ(Stored(SaveKeys::RATE_MODEL_DATA_KEY)["stepClass"], 0);
    EXPECT_NE(Stored(SaveKeys::PLAYER_ASSET_DATA_KEY).dump().find(std::to_string(coins)), std::string::npos);
}

TEST_F(WinFlowTest, FromSevenPlayedLevelsNextOffersTheSpecialLevelWhichIsPlayedAndLeftThroughItsExitPopup) {
    // A store at 7 played levels with no level in progress, as a player left it.
    ASSERT_TRUE(StartPastWelcome());
    GameDataCtrl& before = *CoreplayMgr::Instance().gameData;
    before.playedLevelCount = 7;
    before.playingLevelInfo.clear();
    before.IsNeedSave = true;
    Quit();

    StartRecorded();
    ASSERT_TRUE(FramesUntil([] { return FirstScreenSettled(UIView::HomePage); }));
    ASSERT_TRUE(Tap("UIRoot/Bottom/HomePage/Panel/PlayButton"));
    GamePanel* panel = LevelScreenSettled();
    ASSERT_NE(panel, nullptr);
    CoreplayMgr& mgr = CoreplayMgr::Instance();
    ASSERT_EQ(mgr.CurLevelIndex(), 8);
    EXPECT_TRUE(panel->m_TopBtnsObj->activeSelf());

    // The eighth win: the theme of level 12 is still ahead, so Next offers special level 1.
    WinPop* pop = WinThroughTaps(*panel);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(Text(pop->m_ThemeProgress.Get()), "9/13");
    EXPECT_FALSE(pop->obtainedTheme);
    ASSERT_TRUE(mgr.CheckShowSpecialLevel());
    Frames(90);
    Tap(pop->m_NextBtn->gameObject());
    ASSERT_TRUE(FramesUntil([] { return Shown(UIView::SpecialRecommondPop); }));
    // The offer sent the win popup away as it opened.
    EXPECT_FALSE(pop->Showing());
    auto* offer = dynamic_cast<SpecialRecommondPop*>(UIManager::Instance()->GetCached(UIView::SpecialRecommondPop));
    ASSERT_NE(offer, nullptr);
    Tap(offer->m_PlayBtn->gameObject());
    ASSERT_NE(LevelScreenSettled(), nullptr);
    ASSERT_EQ(mgr.CurLevelKind(), LevelKind::SpecialLevel);
    EXPECT_EQ(mgr.CurSpecialLevelIndex(), 1);
    EXPECT_EQ(events_->offers, (std::vector<std::string>{"9 play"}));

    // Two pours of the special level, then its way out: settings, home, and yes on the exit popup.
    const std::vector<LevelSolver::Move> moves = Solution();
    ASSERT_GE(moves.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        TapBolt(*panel, moves[i].Source);
        Frames(30);
        TapBolt(*panel, moves[i].Target);
        Frames(60);
    }
    EXPECT_EQ(mgr.gameData->curLevelStep, 2);
    TapButton(panel->m_SettingBtn.Get());
    Frames(8);
    TapButton(panel->m_SettingPanel->m_HomeBtn.Get());
    ASSERT_TRUE(FramesUntil([] { return Shown(UIView::SpecialExitPop); }));
    auto* exit = dynamic_cast<SpecialExitPop*>(UIManager::Instance()->GetCached(UIView::SpecialExitPop));
    ASSERT_NE(exit, nullptr);
    Tap(exit->m_YesBtn->gameObject());
    ASSERT_TRUE(FramesUntil([] { return Settled(UIView::HomePage); }));

    EXPECT_EQ(events_->starts, (std::vector<std::string>{"Other_Main", "Win_Special"}));
    EXPECT_EQ(events_->ends, (std::vector<std::string>{"Win", "Leave"}));
    SaveLoadMgr::Instance()->HighPrioritySave();
    const nlohmann::json game = Stored(SaveKeys::GAME_MODEL_DATA_KEY_S);
    EXPECT_EQ(game["PlayedLevelCount"], 8);
    EXPECT_EQ(game["SpecialQuitTime"], "");
    EXPECT_EQ(Stored(SaveKeys::GOLD_MODEL_DATA_KEY), nlohmann::json::parse(R"({"GoldProgress":1,"ObtainedTimes":0})"));
    // The theme of level 5 came with the store's played levels at start-up; the default stays in use.
    EXPECT_EQ(Stored(SaveKeys::THEME_MODEL_DATA_KEY), nlohmann::json::parse(R"({"obtainedBgId":[30025,30026],"usingBgId":30025})"));
}

TEST_F(WinFlowTest, TheRatePromptComesAtItsLevelsBeforeTheWinPopupAndEveryWayEndsOnIt) {
    GamePanel* panel = OpenLevelScreen();
    ASSERT_NE(panel, nullptr);
    // The review sheet is up for half a second of the game's own time, with the network there.
    engine::Seam<engine::NetworkReachability::State>::Get().fixed =
        engine::NetworkReachabilityKind::ReachableViaLocalAreaNetwork;
    sdk::ReviewServiceConfig review;
    review.pauseSeconds = 0.5;
    sdk::ReviewManager::SetConfig(review);
    engine::Player* player = &app_->player();
    engine::DateTime::SetClockSource([this, player] {
        return now_ + engine::TimeSpan(static_cast<int64_t>(player->time().unscaledTime * engine::TimeSpan::TicksPerSecond));
    });
    struct Case {
        const char* name;
        LevelKind kind;
        int32_t level;
        int32_t playedSet;  // played count put in place after the start, or -1
        UIView first;       // what the win opens first
        int32_t stepThreePops;
    };
    const Case cases[] = {
        {"the fifth win: the five-star popup", LevelKind::MainLevel, 5, -1, UIView::RateEvaluatePop, 0},
        {"the sixth: no prompt", LevelKind::MainLevel, 6, -1, UIView::WinPop, 0},
        {"a special level at a prompt's count: none", LevelKind::SpecialLevel, 1, 12, UIView::WinPop, 0},
        // Past the last fixed level the player moves to the second schedule, whose first prompt
        // is the review alone.
        {"the 55th win: the in-app review", LevelKind::MainLevel, 55, -1, UIView::None, 1},
    };
    CoreplayMgr& mgr = CoreplayMgr::Instance();
    UIManager* ui = UIManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mgr.CheatStartLevel(c.kind, c.level);
        if (c.playedSet >= 0) mgr.gameData->playedLevelCount = c.playedSet;
        ASSERT_TRUE(WaitUnblocked());
        const size_t reviewCalls = sdk::ReviewManager::Calls().size();
        wins_ = 0;
        // A special win leaves the played count as it was.
        PlayToAWin(*panel, mgr.PlayedLevelCount() - (c.kind == LevelKind::MainLevel ? 0 : 1));
        if (c.first == UIView::RateEvaluatePop) {
            ASSERT_TRUE(FramesUntil([] { return Shown(UIView::RateEvaluatePop); }));
            EXPECT_FALSE(Shown(UIView::WinPop));
            auto* rate = dynamic_cast<RateEvaluatePop*>(ui->GetCached(UIView::RateEvaluatePop));
            ASSERT_NE(rate, nullptr);
            EXPECT_EQ(rate->rateUIData.showRateType, RateShowType::InAppAndJump);
            EXPECT_EQ(rate->rateUIData.rateStep, RateStep::One);
            Tap(rate->m_CloseBtn->gameObject());
        } else if (c.first == UIView::None) {
            // The review runs under the touch mask, then hands on to the win popup.
            EXPECT_TRUE(Blocked());
        }
        ASSERT_TRUE(FramesUntil([] { return Shown(UIView::WinPop); }));
        EXPECT_EQ(sdk::ReviewManager::Calls().size() > reviewCalls, c.first == UIView::None);
        EXPECT_EQ(RateMgr::Instance().rateDataCtrl->StepThreePopNum(), c.stepThreePops);
        auto* pop = dynamic_cast<WinPop*>(ui->GetCached(UIView::WinPop));
        ASSERT_NE(pop, nullptr);
        ui->Close(pop);
        ASSERT_TRUE(FramesUntil([pop] { return !pop->Showing(); }));
        ASSERT_TRUE(WaitUnblocked());
    }
    EXPECT_EQ(RateMgr::Instance().rateDataCtrl->StepClass(), 2);
}


// The fifth win, one level short of a full gold box, tapped through to its last pour on the real
// managers: the win is counted and its coins paid before the coin texts are told, the gold box's
// coins are in when the gold text is, and the box's progress and the theme of level 5 move on
// only after it, in the same frame, before the next theme's background is asked for.
TEST_F(WinFlowTest, TheWinningPourPaysCountsAndUnlocksInItsOrderThroughTheGamesOwnManagers) {
    options_.contentRoot = engine::Resources::BuiltRemoteContentFolder();
    GamePanel* panel = OpenLevelScreen();
    ASSERT_NE(panel, nullptr);
    CoreplayMgr& mgr = CoreplayMgr::Instance();
    mgr.CheatStartLevel(LevelKind::MainLevel, 5);
    ASSERT_EQ(mgr.PlayedLevelCount(), 4);
    GoldProgressMgr& gold = GoldProgressMgr::Instance();
    while (gold.GetGoldProgress() < 5) gold.goldProgressData->AddProgress();
    ASSERT_TRUE(gold.ProgressWillFinish());
    ThemeMgr& themes = ThemeMgr::Instance();
    constexpr int32_t kLevelFiveTheme = 30026;
    ASSERT_FALSE(themes.CheckThemeItemObtained(kLevelFiveTheme));
    ASSERT_TRUE(WaitUnblocked());
    const int32_t coins = Held(AssetType::BuildingCoin);
    const int32_t goldCoins = Held(AssetType::GoldCoin);
    const int32_t nuts = mgr.GetCurrentLevelNuts();

    struct Seen {
        AssetType text;
        int32_t played, coins, gold, goldProgress;
        bool theme;
    };
    std::vector<Seen> seen;
    engine::Action<AssetType> onText([&](AssetType t) {
        seen.push_back({t, mgr.PlayedLevelCount(), Held(AssetType::BuildingCoin), Held(AssetType::GoldCoin),
                        gold.GetGoldProgress(), themes.CheckThemeItemObtained(kLevelFiveTheme)});
    });
    GameEventHub::Instance().Register(GameEvent::UpdateAssetText, onText);
    PlayToAWin(*panel, 4);
    GameEventHub::Instance().UnRegister(GameEvent::UpdateAssetText, onText);

    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, AssetType::BuildingCoin);
    EXPECT_EQ(seen[1].text, AssetType::GoldCoin);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].played, 5);
        EXPECT_EQ(seen[i].coins, coins + nuts);
        EXPECT_EQ(seen[i].gold, goldCoins + GoldBoxConst::REWARDED_GOLD_COINS) << "the full box pays before the texts";
        EXPECT_EQ(seen[i].goldProgress, 5) << "the box moves on after the texts";
        EXPECT_FALSE(seen[i].theme) << "the theme unlocks after the texts";
    }
    EXPECT_EQ(gold.GetGoldProgress(), 0);
    EXPECT_EQ(gold.UIGoldProgress, 6);
    EXPECT_TRUE(themes.CheckThemeItemObtained(kLevelFiveTheme));
    // The next theme's background is asked for once level 5's theme is the player's.
    EXPECT_TRUE(ThemeBgDownloader::IsDownloadingThemeBg(30027) || ThemeBgDownloader::CheckHasDownloadThemeBg(30027));
    // All of it is on disk in the frame of the pour.
    EXPECT_EQ(Stored(SaveKeys::GAME_MODEL_DATA_KEY_S)["PlayedLevelCount"], 5);
    EXPECT_EQ(Stored(SaveKeys::GOLD_MODEL_DATA_KEY)["GoldProgress"], 0);
    EXPECT_NE(Stored(SaveKeys::THEME_MODEL_DATA_KEY).dump().find(std::to_string(kLevelFiveTheme)), std::string::npos);
}

} // namespace
} // namespace game
