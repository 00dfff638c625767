/*
 * Drives the controller through whole runs of the app: the fixture builds it with the shipped
 * level texts, plays a level line on it and then checks the board, the counters and the written
 * record. Tests either pour nuts through the Pour helper or plant a GameSaveData record and start
 * again to see how it is read. State outside the controller (seams, the shared level data, stored
 * prefs) outlives a single instance, so StartApp and StopApp must stay paired around each run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/core/Time.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "game/coreplay/level/GameDataCtrl.h"
#include "game/coreplay/testing/ShippedLevelText.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/framework/save/SaveKeys.h"
#include "game/framework/save/SaveLoadMgr.h"

namespace game {
namespace {

using Nuts = std::vector<int32_t>;

// The constructor and destructor run StartApp and StopApp, so the pool checks in StopApp apply to
// each test here, also to those that never look at the pools.
class GameDataCtrlTest : public ::testing::Test {
protected:
    GameDataCtrlTest() { StartApp(); }
    ~GameDataCtrlTest() override { StopApp(); }

    // Order matters. Shared state is cleared before the controller exists, and the text loader is
    // replaced before Initialize, as the default loader would go to the asset bundles. Initialize
    // also reads the stored record, so whatever a test wants loaded must be in the prefs by then.
    void StartApp() {
        engine::Seam<AppEventHub::State>::Reset();
        PlayingLevelData::Shared().Clear();
        engine::Seam<ContainerData::State>::Reset();
        engine::Seam<UndoInfo::State>::Reset();
        player_ = std::make_unique<engine::Player>();
        SaveLoadMgr::Instance()->Initialize();
        data = BaseSaveCtrl::Create<GameDataCtrl>();
        data->levelModel.SetTextLoader(testsupport::ShippedLevelText);
        data->Initialize();
    }
    // The controller goes first because its containers and undo records are pooled; the two counts
    // reach zero only if it has handed them all back. A leak shows up here rather than in the test
    // that would later inherit it.
    void StopApp() {
        data.reset();
        EXPECT_EQ(ContainerData::PoolCountActive(), 0);
        EXPECT_EQ(UndoInfo::PoolCountActive(), 0);
        player_.reset();
        engine::Seam<AppEventHub::State>::Reset();
        folder_.Restart();
    }
    // A restart of the app after a pause wrote everything.
    void Restart() {
        // Must come before StopApp, which destroys the controller whose state is to be written and
        // resets the hub that delivers the event.
        AppEventHub::Instance().Trigger(AppEvent::OnAppPause);
        StopApp();
        StartApp();
    }
    // Ends the run and leaves the record on disk for the next StartApp.
    void StopAndStore(const GameSaveData& record) {
        // The run ends before the record is written, so the ending run has no later chance to
        // replace it. Afterwards data is null until the caller runs StartApp.
        StopApp();
        PrefsUtil::SetString(SaveKeys::GAME_MODEL_DATA_KEY_S, JsonUtil::SerializeObject(record));
        PrefsUtil::Save();
        engine::PrefsTestFolder::Restart();
    }
    // Parsing fills the shared level data that InitGame builds the board from, so it has to come
    // first. With played left at 5 the level is past the second, so the board gets an extra
    // container of capacity 0 behind those of the line. The ASSERT leaves only this helper, not
    // the calling test.
    void Play(const std::string& line, int32_t played = 5) {
        data->playedLevelCount = played;
        data->playingLevelInfo = line;
        ASSERT_NE(data->levelModel.GetLevelDataByString(line), nullptr);
        data->InitGame(0);
    }
    // Gives the number of nuts moved; 0 means the pour was refused.
    int32_t Pour(size_t from, size_t to) {
        return data->Pour(static_cast<int32_t>(from), static_cast<int32_t>(to)).Moved;
    }
    // Nuts run from bottom to top, so the last number is the one a pour takes first.
    Nuts NutsOf(size_t i) const { return data->containers[i]->fillers; }

    engine::PrefsTestFolder folder_;
    std::unique_ptr<engine::Player> player_;
    std::unique_ptr<GameDataCtrl> data;
};

// Two full containers of one colour each and an empty one, so a pour into the empty container
// moves four nuts at once.
constexpr const char* kSwapLine = "4-4-4|false|1_1_1_1,2_2_2_2,|false";

TEST_F(GameDataCtrlTest, RecordIsWrittenWithItsKeysInOrder) {
    Play("4-4-4|false|1_2,2_1,|false");
    ASSERT_EQ(Pour(0, 2), 1);
    data->AddContainer(2);
    data->specialQuitTime = "2026-12-30-07-00-00";
    EXPECT_EQ(data->SaveContentKey(), "GAME_MODEL_DATA_KEY");
    // The same pour is stored in two forms: ActRecord counts containers from 1 ("1_3"), while
    // UndoInfos counts from 0 and adds the nuts moved ("0_2_1"). The bought container is the
    // fourth entry, empty, with its size in ExtraCapacity. Adding it is an act but not a step, so
    // CurLevelStep stays 1.
    EXPECT_EQ(data->GetSaveProfile(),
              "{\"PlayedLevelCount\":5,\"CurLevelKind\":0,\"CurLevelAttemptCount\":1,\"CurLevelDuration\":0,"
              "\"CurLevelStep\":1,\"ToolUsedRecord\":[\"addtionaltube_1\"],\"ActRecord\":[\"1_3\","
              "\"addtionaltube_1\"],"
              "\"SpecialQuitTime\":\"2026-12-30-07-00-00\",\"CurLevelSaveData\":{\"LevelInfo\":\"4-4-4|false|"
              "1_2,2_1,|"
              "false\",\"ContainersData\":[\"1\",\"2_1\",\"2\",\"\"],\"LockLayerCounts\":[0,0,0,0],"
              "\"UndoInfos\":[\"0_2_"
              "1\"],\"ExtraCapacity\":2}}");
}

TEST_F(GameDataCtrlTest, LevelInProgressIsResumedAfterARestart) {
    Play("4-4-4-4|false|3_1,3_1,2_2_2_2,|true");
    // The extra container starts with no room, so it must grow before the pours into index 4 can
    // work.
    ASSERT_TRUE(data->AddContainer(2));
    ASSERT_EQ(Pour(0, 1), 1); // 1 onto 1
    ASSERT_EQ(Pour(0, 4), 1); // the freed 3 into the extra container
    // A refused pour adds neither a step nor an undo record, which is why five calls give 4 of
    // both after the restart.
    ASSERT_EQ(Pour(1, 2), 0); // onto a full container: refused
    ASSERT_EQ(Pour(1, 3), 2);
    ASSERT_EQ(Pour(1, 4), 1);
    EXPECT_EQ(NutsOf(4), (Nuts{3, 3}));
    Restart();
    ASSERT_TRUE(data->CheckSaveData());
    EXPECT_EQ(data->playedLevelCount, 5);
    EXPECT_EQ(data->curLevelStep, 4);
    ASSERT_EQ(data->RoContainers.Count(), 5);
    EXPECT_EQ(data->RoContainers[4]->RoFillers.LastItem(), 3);
    EXPECT_EQ(NutsOf(0), Nuts{});
    EXPECT_EQ(NutsOf(1), Nuts{});
    EXPECT_EQ(NutsOf(3), (Nuts{1, 1}));
    EXPECT_EQ(NutsOf(4), (Nuts{3, 3}));
    EXPECT_EQ(data->ExtraContainer()->Capacity, 2);
    EXPECT_EQ(data->ExtraContainer()->MaxCapacity, 4);
    EXPECT_EQ(data->ExtraContainer()->Index, 4);
    // Container 2 was never changed, so it shows that lock layers survive the restart along with
    // the nuts.
    EXPECT_EQ(data->containers[2]->LockLayerCount, 3);
    ASSERT_EQ(data->undoInfos.size(), 4u);
    // The undo list is live again: the newest record puts the 3 back.
    EXPECT_TRUE(data->ExcuteUndo());
    EXPECT_EQ(NutsOf(1), Nuts{3});
    // The number after "undo_" is the step count, still 4, because undoing does not take a step
    // back.
    EXPECT_EQ(data->toolUsedRecord.back(), "undo_4");
}

TEST_F(GameDataCtrlTest, StoredBoardThatDoesNotFitItsLineStartsTheLevelAfresh) {
    const std::string line = "4-4-4|false|1_2,2_1,|false";
    // The line has three containers of capacity 4. Against it, "0_7_1" names a container 7, "0_2"
    // lacks the count, five nuts exceed the capacity of 4, and "2_2" puts two nuts into an extra
    // container of capacity 1.
    const std::vector<std::pair<const char*, LevelSaveData>> cases = {
        {"too few containers", {line, {"1", "2_1"}, {0, 0}, {}, 0}},
        {"too few lock counts", {line, {"1", "2_1", "2"}, {0, 0}, {}, 0}},
        {"undo index out of range", {line, {"1", "2_1", "2"}, {0, 0, 0}, {"0_7_1"}, 0}},
        {"undo entry malformed", {line, {"1", "2_1", "2"}, {0, 0, 0}, {"0_2"}, 0}},
        {"nuts beyond a capacity", {line, {"1_1_1_1_1", "2_1", "2"}, {0, 0, 0}, {}, 0}},
        {"extra beyond its capacity", {line, {"1", "2_1", "2", "2_2"}, {0, 0, 0, 0}, {}, 1}},
    };
    for (const auto& [name, board] : cases) {
        GameSaveData record;
        record.PlayedLevelCount = 6;
        record.CurLevelAttemptCount = 3;
        record.CurLevelStep = 9;
        record.CurLevelSaveData = board;
        StopAndStore(record);
        // Capturing has to begin before StartApp, since the error is logged while the record is
        // being loaded.
        testsupport::LogCapture log;
        StartApp();
        EXPECT_TRUE(log.Contains("[Coreplay]: The saved level in progress does not fit its level line"))
            << name;
        // Three containers from the line plus the extra one. Only the board falls back to the
        // line's start; the played count, the attempt count and the line come from the record
        // unchanged.
        ASSERT_EQ(data->containers.size(), 4u) << name;
        EXPECT_EQ(NutsOf(0), (Nuts{1, 2})) << name;
        EXPECT_EQ(NutsOf(2), Nuts{}) << name;
        EXPECT_TRUE(data->undoInfos.empty()) << name;
        EXPECT_EQ(data->playedLevelCount, 6) << name;
        EXPECT_EQ(data->curLevelAttemptCount, 3) << name;
        EXPECT_EQ(data->playingLevelInfo, line) << name;
    }
}

TEST_F(GameDataCtrlTest, UndoRefusedByTheBoardIsDroppedAndNotCharged) {
    testsupport::LogCapture log;
    Play(kSwapLine);
    ASSERT_EQ(Pour(0, 2), 4);
    ASSERT_EQ(Pour(1, 0), 4);
    // A record the board cannot match: more nuts than its target holds.
    data->undoInfos.back()->Count = 5;
    EXPECT_FALSE(data->ExcuteUndo());
    EXPECT_TRUE(log.Contains("Recorded mistake undoInfo"));
    EXPECT_EQ(data->undoInfos.size(), 1u);
    EXPECT_TRUE(data->toolUsedRecord.empty());
    EXPECT_EQ(NutsOf(0), (Nuts{2, 2, 2, 2}));
    ASSERT_EQ(Pour(0, 1), 4);
    EXPECT_TRUE(data->ExcuteUndo()); // a matching record still works
    // Three pours were counted and the refused undo added nothing, hence "undo_3".
    EXPECT_EQ(data->toolUsedRecord, (std::vector<std::string>{"undo_3"}));
}

TEST_F(GameDataCtrlTest, UndoListKeepsTheNewest64) {
    Play(kSwapLine);
    // The nuts go back and forth between containers 0 and 2, so each pour moves all four.
    for (int i = 0; i < 65; ++i)
        ASSERT_EQ(i % 2 == 0 ? Pour(0, 2) : Pour(2, 0), 4);
    EXPECT_EQ(data->undoInfos.size(), 64u);
    EXPECT_EQ(data->curLevelStep, 65);
    // The record pushed out by the 65th pour must return to the pool, or 65 would still be active.
    EXPECT_EQ(UndoInfo::PoolCountActive(), 64);
    for (int i = 0; i < 64; ++i)
        ASSERT_TRUE(data->ExcuteUndo()) << i;
    EXPECT_FALSE(data->ExcuteUndo());
    EXPECT_EQ(data->curLevelStep, 65);
    // Successful undos are logged as acts beside the pours; the refused one above adds no entry.
    EXPECT_EQ(data->actRecord.size(), 65u + 64u);
    // 65 pours, 64 undone: the board is one pour past its start.
    EXPECT_EQ(NutsOf(2), (Nuts{1, 1, 1, 1}));
}

TEST_F(GameDataCtrlTest, RestartKeepsAnUntouchedAttemptAndCarriesBoughtSlots) {
    Play(kSwapLine);
    data->curLevelAttemptCount = 2;
    // Nothing was done in this attempt, so restarting it does not count as a new one.
    data->RestartGame();
    EXPECT_EQ(data->curLevelAttemptCount, 2);
    EXPECT_TRUE(data->actRecord.empty());

    ASSERT_TRUE(data->AddContainer(1));
    ASSERT_EQ(Pour(0, 2), 4);
    // After a pour and a bought slot the attempt counts: 2 becomes 3 and both records start over.
    // The bought capacity carries into the new attempt and is noted as "starttube_1" in place of
    // the old entries.
    data->RestartGame();
    EXPECT_EQ(data->curLevelAttemptCount, 3);
    EXPECT_EQ(data->toolUsedRecord, (std::vector<std::string>{"starttube_1"}));
    EXPECT_EQ(data->actRecord, (std::vector<std::string>{"starttube_1"}));
    EXPECT_EQ(data->curLevelStep, 0);
    EXPECT_EQ(data->ExtraContainer()->Capacity, 1);
    EXPECT_EQ(NutsOf(0), (Nuts{1, 1, 1, 1}));
    EXPECT_TRUE(data->undoInfos.empty());
}

TEST_F(GameDataCtrlTest, ExtraContainerFromTheThirdMainLevel) {
    data->StartNewGame(LevelKind::MainLevel, "Normal");
    EXPECT_EQ(data->ExtraContainer(), nullptr);
    EXPECT_FALSE(data->CanAddContainer());
    EXPECT_FALSE(data->AddContainer(1));
    data->playedLevelCount = 1;
    data->StartNewGame(LevelKind::MainLevel, "Normal");
    EXPECT_EQ(data->ExtraContainer(), nullptr);
    data->playedLevelCount = 2;
    data->StartNewGame(LevelKind::MainLevel, "Normal");
    ASSERT_NE(data->ExtraContainer(), nullptr);
    EXPECT_EQ(data->ExtraContainer()->Capacity, 0);
    // Capacity 0 with no nuts counts as full, so a pour cannot enter until a slot is added.
    EXPECT_TRUE(data->ExtraContainer()->IsFull());
    EXPECT_TRUE(data->CanAddContainer());
}

TEST_F(GameDataCtrlTest, WinsCountMainLevelsOnlyAndSpecialIndexFollows) {
    data->playedLevelCount = 8;
    // (8 - 8) / 5 + 1 = 1 and (13 - 8) / 5 + 1 = 2; integer division holds the index for five
    // played levels.
    EXPECT_EQ(data->CurSpecialLevelIndex(), 1);
    data->playedLevelCount = 13;
    EXPECT_EQ(data->CurSpecialLevelIndex(), 2);
    data->StartNewGame(LevelKind::SpecialLevel, "Normal");
    EXPECT_TRUE(data->CheckSaveData());
    data->OnGameWin();
    EXPECT_EQ(data->playedLevelCount, 13);
    // A win clears the level line for either kind, but only the main level below raises the count,
    // from 13 to 14.
    EXPECT_FALSE(data->CheckSaveData());
    data->StartNewGame(LevelKind::MainLevel, "Normal");
    data->OnGameWin();
    EXPECT_EQ(data->playedLevelCount, 14);
    // The board is still written, with no level to resume.
    Restart();
    EXPECT_FALSE(data->CheckSaveData());
    EXPECT_EQ(data->playedLevelCount, 14);
}

// A stored count at the top overflowed the level index and the next win; one below zero counted up
// through levels that do not exist. Both read within what play can reach, with an error line.
TEST_F(GameDataCtrlTest, StoredPlayedCountsOutsideWhatPlayReachesReadWithinIt) {
    constexpr int32_t kMaxPlayed = 2147483646; // the level index after it still fits
    // The top value reads one lower so that CurLevelIndex, which adds 1, still fits in 32 bits; a
    // negative count reads as 0.
    const std::pair<int32_t, int32_t> cases[] = {{2147483647, kMaxPlayed}, {-3, 0}};
    for (const auto& [stored, read] : cases) {
        GameSaveData record;
        record.PlayedLevelCount = stored;
        StopAndStore(record);
        testsupport::LogCapture log;
        StartApp();
        EXPECT_EQ(data->playedLevelCount, read) << stored;
        EXPECT_EQ(log.CountContaining("GameDataCtrl PlayedLevelCount " + std::to_string(stored) + " read as "), 1);
        EXPECT_GT(data->CurLevelIndex(), data->playedLevelCount) << stored;
    }
    data->playedLevelCount = kMaxPlayed;
    data->StartNewGame(LevelKind::MainLevel, "Normal");
    data->OnGameWin();
    // A win at the cap leaves the count where it is instead of overflowing.
    EXPECT_EQ(data->playedLevelCount, kMaxPlayed);
    EXPECT_EQ(data->CurLevelIndex(), 2147483647);
}

TEST_F(GameDataCtrlTest, WholeLevelPlaysToAWin) {
    Play("2-2-2|false|1_2,2_1,|false");
    EXPECT_FALSE(data->CheckWin());
    // From [1,2] [2,1] [] the pours give [1,2] [2] [1], then [1] [2,2] [1], then [1,1] [2,2] [].
    // Before the last one the 1s are still split over two containers, so it is no win yet.
    ASSERT_EQ(Pour(1, 2), 1);
    ASSERT_EQ(Pour(0, 1), 1);
    EXPECT_FALSE(data->CheckWin());
    ASSERT_EQ(Pour(2, 0), 1);
    EXPECT_TRUE(data->CheckWin()); // the extra container is empty
}

TEST_F(GameDataCtrlTest, DurationCountsWholeSecondsOfRunningSlices) {
    Play(kSwapLine);
    data->ResetGameLogData();
    player_->Step(2.7);
    data->AddGameDuration();
    // The fraction is dropped per slice, not from the sum: 2.7 s adds 2 and the later 1.5 s adds
    // 1, giving 3, although 4.2 s ran. Adding also ends the slice, so the 5 s in between do not
    // count.
    EXPECT_EQ(data->curLevelDuration, 2);
    player_->Step(5.0);
    data->AddGameDuration(); // no slice running
    EXPECT_EQ(data->curLevelDuration, 2);
    data->SetGameStartTime();
    player_->Step(1.5);
    data->AddGameDuration();
    EXPECT_EQ(data->curLevelDuration, 3);
}

TEST_F(GameDataCtrlTest, SpecialQuitTimeIsLocalTimeText) {
    data->RecordSpecialQuitTime();
    // Nineteen characters is the length of the "2026-12-30-07-00-00" form, with dashes between all
    // its parts.
    ASSERT_EQ(data->specialQuitTime.size(), 19u);
    EXPECT_EQ(data->specialQuitTime[4], '-');
    EXPECT_EQ(data->specialQuitTime[10], '-');
    data->StartNewGame(LevelKind::MainLevel, "Normal");
    EXPECT_TRUE(data->specialQuitTime.empty());
}

} // namespace
} // namespace game
