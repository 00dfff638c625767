/*
 * Drives the level controller through whole wins, starts, undos, pauses and failed loads, and
 * checks what it announces and in which order. The fixture writes the meta game's calls and the
 * hub events into one shared log, so a test can compare the sequence across both. Most tests put a
 * known board in place with Play, clear the log where needed, act, and compare. The last test
 * works on the event hub alone, without the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "game/framework/testing/BindFake.h"
#include "game/coreplay/level/CoreplayEventHub.h"
#include "game/coreplay/model/CoreplayPorts.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/coreplay/testing/ShippedLevelText.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/framework/save/SaveKeys.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/framework/testing/Forget.h"
#include "game/shell/events/GameEventHub.h"

namespace game {
namespace {

using Log = std::vector<std::string>;

// Writes every hand-on of the win into the shared log, with the played count it sees.
class RecordingMetaLink : public CoreplayMetaPort {
public:
    explicit RecordingMetaLink(Log& log) : log_(log) {}
    void AddAsset(AssetType InType, int32_t InCount) override {
        log_.push_back("AddAsset " + std::to_string(static_cast<int>(InType)) + " " + std::to_string(InCount) +
                       " played " + std::to_string(CoreplayMgr::Instance().PlayedLevelCount()));
    }
    void CheckAddGoldAsset() override { log_.push_back("CheckAddGoldAsset"); }
    void AddGoldProgress() override { log_.push_back("AddGoldProgress"); }
    void UpdateThemeProgressUIData() override { log_.push_back("UpdateThemeProgressUIData"); }
    void CheckAndUnlockThemeItem() override { log_.push_back("CheckAndUnlockThemeItem"); }
    void TryDownloadMoreTheme() override { log_.push_back("TryDownloadMoreTheme"); }
    void TryDownloadMoreSceneRes() override { log_.push_back("TryDownloadMoreSceneRes"); }

private:
    Log& log_;
};

// Gives each test a fresh controller, fresh hubs and its own log. The event handlers capture the
// fixture itself, so the destructor must reset the hubs before the fixture is gone.
class CoreplayMgrTest : public ::testing::Test {
protected:
    CoreplayMgrTest() {
        engine::Seam<AppEventHub::State>::Reset();
        engine::Seam<GameEventHub::State>::Reset();
        engine::Seam<CoreplayEventHub::State>::Reset();
        PlayingLevelData::Shared().Clear();
        engine::Seam<ContainerData::State>::Reset();
        engine::Seam<UndoInfo::State>::Reset();
        player_ = std::make_unique<engine::Player>();
        SaveLoadMgr::Instance()->Initialize();
        // Drops a controller left by an earlier test, so that the next mgr() call makes a new one
        // after the resets above.
        testsupport::Forget<CoreplayMgr>();
        // Must precede Initialize, which sets up the level model and may already look up a level.
        mgr().gameData->levelModel.SetTextLoader(testsupport::ShippedLevelText);
        mgr().Initialize();
        testsupport::BindFake<CoreplayMetaPort, RecordingMetaLink>(log);
        // Max only marks the end of the enumeration, so the loop stops before it.
        for (int32_t e = 0; e < static_cast<int32_t>(CoreplayEvent::Max); ++e) {
            const auto event = static_cast<CoreplayEvent>(e);
            // Logs the number of containers seen by the handler, which shows whether the board was
            // already built when the event came.
            CoreplayEventHub::Instance().Register(event, engine::Action<>([this, event] {
                                                      log.push_back("event " + EventKeyName(event) + " board " +
                                                                    std::to_string(mgr().Containers().Count()));
                                                  }));
        }
        GameEventHub::Instance().Register(GameEvent::UpdateAssetText, engine::Action<AssetType>([this](AssetType t) {
                                              log.push_back("UpdateAssetText " +
                                                            std::to_string(static_cast<int>(t)));
                                          }));
    }
    ~CoreplayMgrTest() override {
        engine::Seam<CoreplayMetaPort>::Reset();
        // The controller goes before the hubs and the player are taken down, the reverse of the
        // order in which they were set up.
        testsupport::Forget<CoreplayMgr>();
        engine::Seam<CoreplayEventHub::State>::Reset();
        engine::Seam<GameEventHub::State>::Reset();
        player_.reset();
        engine::Seam<AppEventHub::State>::Reset();
    }

    static CoreplayMgr& mgr() { return CoreplayMgr::Instance(); }
    // Plays the given line as the level after `played` wins.
    void Play(const std::string& line, int32_t played, LevelKind kind = LevelKind::MainLevel) {
        // Sets the fields directly instead of calling StartNewGame, so no GameStart is raised and
        // the records are not reset. The parse has to come before InitGame, which builds the board
        // from the shared level data. The log ends up empty.
        GameDataCtrl& data = *mgr().gameData;
        data.playedLevelCount = played;
        data.curLevelKind = kind;
        data.playingLevelInfo = line;
        ASSERT_NE(data.levelModel.GetLevelDataByString(line), nullptr);
        data.InitGame(0);
        log.clear();
    }
    int32_t Pour(size_t from, size_t to) {
        return mgr().Pour(static_cast<int32_t>(from), static_cast<int32_t>(to)).Moved;
    }

    engine::PrefsTestFolder folder_;
    std::unique_ptr<engine::Player> player_;
    Log log;
};

// Three colours of four: 12 nuts, sorted by three pours.
constexpr const char* kThreePours = "4-4-4-4|false|1_1_1_2,2_2_2_1,3_3_3_3,|false";

TEST_F(CoreplayMgrTest, WinIsRecordedAndHandedOnInItsOrder) {
    Play(kThreePours, 6);
    // Moves the 2 from the first container to the empty one, then the 1 from the second onto the
    // three 1s, then the 2 back onto the three 2s. That leaves four nuts of one colour in each of
    // three containers.
    ASSERT_EQ(Pour(0, 3), 1);
    ASSERT_EQ(Pour(1, 0), 1);
    ASSERT_EQ(Pour(3, 1), 1);
    ASSERT_TRUE(mgr().CheckWin());
    EXPECT_EQ(mgr().GetCurrentLevelNuts(), 12);
    log.clear();
    mgr().OnDataWin();
    // The count already reads 7 in the first entry, because the win is recorded before the coins
    // are added. Both asset texts are refreshed only after both asset steps, and no hub event
    // appears among the entries.
    EXPECT_EQ(log, (Log{"AddAsset 1 12 played 7", "CheckAddGoldAsset", "UpdateAssetText 1", "UpdateAssetText 0",
                        "AddGoldProgress", "UpdateThemeProgressUIData", "CheckAndUnlockThemeItem",
                        "TryDownloadMoreTheme", "TryDownloadMoreSceneRes"}));
    EXPECT_FALSE(mgr().CheckSaveData());
    // The screens hear of it only when the winning pour has settled.
    log.clear();
    mgr().OnUIWin();
    // The board is still there after the win: four level containers and the extra one, which
    // exists because 6 levels were played.
    EXPECT_EQ(log, (Log{"event GameWinPure board 5"}));
}

TEST_F(CoreplayMgrTest, SpecialWinPaysItsNutsWithoutCountingAsPlayed) {
    // One full container and one empty one make a board that is won without a pour. The extra
    // container brings the count to 3.
    Play("3-3|false|1_1_1,|false", 8, LevelKind::SpecialLevel);
    ASSERT_TRUE(mgr().CheckWin());
    mgr().CheatWin();
    EXPECT_EQ(mgr().PlayedLevelCount(), 8);
    EXPECT_EQ(log.front(), "AddAsset 1 3 played 8");
    EXPECT_EQ(log.back(), "event GameWinPure board 3");
}

TEST_F(CoreplayMgrTest, StartsRaiseGameStartOnceTheNewBoardIsBuilt) {
    // The profile is empty here, so this starts level 1.
    mgr().StartNewMainGame("Other_Main");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "event GameStart board " + std::to_string(mgr().Containers().Count()));
    EXPECT_GT(mgr().Containers().Count(), 0);
    EXPECT_FALSE(mgr().ExistExtraContainer()); // level 1 has none
    log.clear();
    // Starting main level 3 sets the played count to 2, the lowest count that gives a board its
    // extra container.
    mgr().CheatStartLevel(LevelKind::MainLevel, 3);
    EXPECT_TRUE(mgr().ExistExtraContainer());
    EXPECT_EQ(mgr().CurLevelIndex(), 3);
    log.clear();
    // Nothing was played since the start, so no new attempt is counted, yet the event is still
    // raised.
    mgr().RestartGame();
    EXPECT_EQ(log, (Log{"event GameRestart board " + std::to_string(mgr().Containers().Count())}));
}

TEST_F(CoreplayMgrTest, SpecialLevelIsOfferedAfterThe8thAndEveryFifthMainWin) {
    struct Case {
        int32_t played;
        LevelKind kind;
        bool offered;
        int32_t index;
    };
    // The row with 7 guards the lower bound, 9 the gap between two offers, and the last row an
    // offer suppressed during a special level although 13 would allow it. The index goes up by one
    // for every five levels: 8 gives 1, 13 gives 2, 18 gives 3.
    for (const Case& c : std::vector<Case>{{7, LevelKind::MainLevel, false, 1},
                                           {8, LevelKind::MainLevel, true, 1},
                                           {9, LevelKind::MainLevel, false, 1},
                                           {13, LevelKind::MainLevel, true, 2},
                                           {18, LevelKind::MainLevel, true, 3},
                                           {13, LevelKind::SpecialLevel, false, 2}}) {
        mgr().gameData->playedLevelCount = c.played;
        mgr().gameData->curLevelKind = c.kind;
        EXPECT_EQ(mgr().CheckShowSpecialLevel(), c.offered) << c.played;
        EXPECT_EQ(mgr().CurSpecialLevelIndex(), c.index) << c.played;
    }
}

TEST_F(CoreplayMgrTest, GuidesFinishByPlayedLevels) {
    // Each guide is tested on both sides of its limit: the play guide turns at 2 played levels and
    // the home guide at 3.
    for (const auto& [played, play, home] : std::vector<std::tuple<int32_t, bool, bool>>{
             {0, false, false}, {1, false, false}, {2, true, false}, {3, true, true}}) {
        mgr().gameData->playedLevelCount = played;
        EXPECT_EQ(mgr().IsPlayGuideFinished(), play) << played;
        EXPECT_EQ(mgr().IsHomeGuideFinished(), home) << played;
    }
}

TEST_F(CoreplayMgrTest, UndoRaisesItsEventOnlyWhenAPourWasUndone) {
    Play(kThreePours, 6);
    // No pour has been made, so there is no record to undo and the listeners must hear nothing.
    EXPECT_FALSE(mgr().ExcuteUndo());
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(Pour(0, 3), 1);
    EXPECT_TRUE(mgr().ExcuteUndo());
    EXPECT_EQ(log, (Log{"event ExcuteUndo board 5"}));
    // The 2 is back on top, which shows that the pour itself left the undo record; the test never
    // calls AddUndoInfo.
    EXPECT_EQ(mgr().Containers()[0]->fillers, (std::vector<int32_t>{1, 1, 1, 2}));
}

TEST_F(CoreplayMgrTest, ExtraContainerGrowsOneSlotUpToTheSmallestCapacity) {
    Play("2-3-3|false|1_1,2_2_2,|false", 2);
    ASSERT_TRUE(mgr().ExistExtraContainer());
    // The extra container stands behind the three level containers, at position 3, and starts with
    // no slots.
    EXPECT_EQ(mgr().Containers()[3]->Capacity, 0);
    EXPECT_TRUE(mgr().AddContainer());
    EXPECT_TRUE(mgr().AddContainer());
    // The smallest of the capacities 2, 3 and 3 is the ceiling, so the third call below is
    // refused.
    EXPECT_EQ(mgr().Containers()[3]->Capacity, 2);
    EXPECT_FALSE(mgr().CanAddContainer());
    EXPECT_FALSE(mgr().AddContainer());
    // Levels 1 and 2 have no extra container to grow.
    Play("2-3-3|false|1_1,2_2_2,|false", 1);
    EXPECT_FALSE(mgr().ExistExtraContainer());
    EXPECT_FALSE(mgr().AddContainer());
}

TEST_F(CoreplayMgrTest, PauseRecordsTheQuitTimeOnlyOfASpecialLevelStillInProgress) {
    Play("3-3-3|false|1_1,1,|false", 8, LevelKind::SpecialLevel);
    mgr().OnGameTimeResume();
    mgr().OnGameTimePause();
    // The board still lacks a pour, so hiding the screen counts as a possible quit; resuming takes
    // it back.
    EXPECT_FALSE(mgr().gameData->specialQuitTime.empty());
    mgr().OnGameTimeResume();
    EXPECT_TRUE(mgr().gameData->specialQuitTime.empty());
    // Won: the win popup is up while the level screen hides and pauses the clock.
    ASSERT_EQ(Pour(1, 0), 1);
    mgr().CheatWin();
    mgr().OnGameTimePause();
    EXPECT_TRUE(mgr().gameData->specialQuitTime.empty());
    // Pausing wrote the record at once.
    EXPECT_FALSE(mgr().gameData->IsNeedSave);
    EXPECT_FALSE(PrefsUtil::GetString(SaveKeys::GAME_MODEL_DATA_KEY_S).empty());
}

TEST_F(CoreplayMgrTest, ClockCountsOnlyWhileResumed) {
    Play(kThreePours, 6);
    // Play does not reset the duration, so it is set to zero here.
    mgr().gameData->curLevelDuration = 0;
    mgr().OnGameTimeResume();
    player_->Step(3.5);
    mgr().OnGameTimePause();
    player_->Step(10.0); // paused: not counted
    mgr().OnGameTimeResume();
    player_->Step(2.0);
    mgr().OnGameTimePause();
    // Each stretch is rounded down on its own: 3.5 counts as 3, and 2.0 adds 2.
    EXPECT_EQ(mgr().gameData->curLevelDuration, 5);
}

TEST_F(CoreplayMgrTest, BoardThatFailedToLoadIsNeverWon) {
    // A loader without any text makes every level lookup fail; the model is initialized again so
    // that it uses this loader.
    mgr().gameData->levelModel.SetTextLoader([](std::string_view, std::string_view) { return std::nullopt; });
    mgr().gameData->levelModel.Initialize();
    mgr().StartNewMainGame("Other_Main");
    EXPECT_EQ(mgr().Containers().Count(), 0);
    EXPECT_FALSE(mgr().CheckSaveData());
    // An empty board has no unsorted container, so it needs its own check not to pass as won.
    EXPECT_FALSE(mgr().CheckWin());
}

TEST(CoreplayEventHubTest, RunsHandlersByPriorityAndNamesItsEvents) {
    engine::Seam<CoreplayEventHub::State>::Reset();
    Log calls;
    // Registered first but with the lower priority, so the result proves that priority decides and
    // not the order of registration.
    CoreplayEventHub::Instance().Register(CoreplayEvent::ContainerPour,
                                          engine::Action<>([&] { calls.push_back("low"); }), 0);
    CoreplayEventHub::Instance().Register(CoreplayEvent::ContainerPour,
                                          engine::Action<>([&] { calls.push_back("high"); }), 3);
    CoreplayEventHub::Instance().Trigger(CoreplayEvent::ContainerPour);
    CoreplayEventHub::Instance().Trigger(CoreplayEvent::GameResume); // nobody listens
    EXPECT_EQ(calls, (Log{"high", "low"}));
    EXPECT_EQ(EventKeyName(CoreplayEvent::ExcuteUndo), "ExcuteUndo");
    EXPECT_EQ(EventKeyName(CoreplayEvent::Max), "Max");
    EXPECT_EQ(EventKeyName(static_cast<CoreplayEvent>(12)), "12");
    const CoreplayEventComparer comparer;
    EXPECT_EQ(comparer.GetHashCode(CoreplayEvent::GameResume), 7u);
    // The handlers hold a reference to the local list, so they must be dropped before the test
    // returns.
    engine::Seam<CoreplayEventHub::State>::Reset();
    EXPECT_EQ(CoreplayEventHub::Instance().KeyCount(), 0u);
}

} // namespace
} // namespace game
