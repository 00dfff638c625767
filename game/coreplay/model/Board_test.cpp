// The board answers pours, completions, wins, dead-locks and undo on the model alone: no view, no
// level controller, containers built from level lines as a level start builds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "game/coreplay/level/LevelLineParser.h"
#include "game/coreplay/model/Board.h"
#include "game/coreplay/model/ContainerData.h"
#include "game/coreplay/model/PlayingLevelData.h"
#include "game/coreplay/model/UndoInfo.h"

namespace game {
namespace {

using Nuts = std::vector<int32_t>;

// Positions on the board; a row may put them out of range on purpose to see the pour refused.
struct Move {
    int32_t source;
    int32_t target;
};

// Each test starts with fresh container and undo record pools and a cleared shared level, plays on
// one board, and ends by handing everything back. The pool counts in the destructor then show a
// container or record that was taken and not returned.
class BoardTest : public ::testing::Test {
protected:
    BoardTest() {
        engine::Seam<ContainerData::State>::Reset();
        engine::Seam<UndoInfo::State>::Reset();
        PlayingLevelData::Shared().Clear();
    }
    ~BoardTest() override {
        // The member board is destroyed only after this body has run, so it has to give its
        // containers and records back here for the counts below to reach zero.
        board.Release();
        EXPECT_EQ(ContainerData::PoolCountActive(), 0);
        EXPECT_EQ(UndoInfo::PoolCountActive(), 0);
    }
    // The level's containers in order and, with `extraCapacity` of 0 or more, the extra container.
    void Build(const std::string& line, int32_t extraCapacity = -1) {
        // The tables call Build once per row, so the previous row's containers go back before new
        // ones are taken.
        board.Release();
        std::string error;
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on with
        // an empty board.
        ASSERT_TRUE(LevelLineParser::Parse(line, PlayingLevelData::Shared(), error)) << line << ": " << error;
        const PlayingLevelData& level = PlayingLevelData::Shared();
        for (size_t i = 0; i < level.Containers.size(); ++i) {
            // The level's capacity serves as both maximum and current capacity, so a level
            // container cannot grow. Parsing has to come first, because filling a container sets
            // its complete flag from the shared level's MaxCapacity.
            ContainerData* c =
                ContainerData::Get(level.Capacities[i], level.Capacities[i], &level.Containers[i]);
            c->Init(static_cast<int32_t>(i));
            c->SetLock(level.LockLayerCounts[i]);
            board.containers.push_back(c);
        }
        if (extraCapacity < 0) return;
        // The extra container may grow up to the level's smallest capacity. With an extraCapacity
        // of 0 it stands on the board but has no room for a nut yet.
        ContainerData* extra = ContainerData::Get(level.MinCapacity, extraCapacity, nullptr);
        // Its index continues after the level's containers: with three of them (0 to 2) it is 3.
        extra->Init(static_cast<int32_t>(level.Containers.size()));
        board.containers.push_back(extra);
    }
    // Returns a copy, so a list taken before a pour still shows the old nuts afterwards.
    Nuts NutsOf(size_t i) const { return board.containers[i]->fillers; }

    Board board{PlayingLevelData::Shared()};
};

// Each row builds a board, plays the preparing pours, then checks one pour four ways: its answer,
// the board's win state, the undo record and the target's own flag.
TEST_F(BoardTest, PourTable) {
    struct Case {
        const char* name;
        const char* line;
        // The extra container's capacity; -1 builds the board without one.
        int32_t extra;
        // Pours played before the checked one; each has to move at least one nut, or the row stops
        // the test.
        std::vector<Move> before;
        Move pour;
        int32_t moved;
        bool completed;
        bool won;
    };
    // A trailing comma in the nuts part gives an empty last container. In "the last pour wins",
    // [1,2] [1,2] [] becomes [1] [1] [2,2] after the two preparing pours, and pouring 1 onto 0
    // gives [1,1] [] [2,2].
    const std::vector<Case> cases = {
        {"a run into room for part of it", "3-3-2|false|1_2_2,1,|false", -1, {}, {0, 2}, 2, false, false},
        {"onto the same top colour", "3-3|false|2_1,1_1|false", -1, {}, {0, 1}, 1, true, false},
        {"the last pour wins", "2-2-2|false|1_2,1_2,|false", -1, {{0, 2}, {1, 2}}, {1, 0}, 1, true, true},
        {"one nut into an empty container", "2-2-2|false|1_2,2_1,|false", -1, {}, {0, 2}, 1, false, false},
        {"onto another top colour", "2-2-2|false|1_2,2_1,|false", -1, {}, {0, 1}, 0, false, false},
        {"from an empty container", "2-2-2|false|1_2,2_1,|false", -1, {}, {2, 0}, 0, false, false},
        {"into a full container", "2-2-2|false|1_2,2_2,|false", -1, {}, {0, 1}, 0, false, false},
        {"into the extra container before its first slot",
         "2-2|false|1_2,2_1|false",
         0,
         {},
         {0, 2},
         0,
         false,
         false},
        {"into the extra container with a slot", "2-2|false|1_2,2_1|false", 1, {}, {0, 2}, 1, false, false},
        {"a container onto itself", "2-2-2|false|1_2,2_1,|false", -1, {}, {0, 0}, 0, false, false},
        {"a position off the board", "2-2-2|false|1_2,2_1,|false", -1, {}, {0, 3}, 0, false, false},
        {"a negative position", "2-2-2|false|1_2,2_1,|false", -1, {}, {-1, 2}, 0, false, false},
        // A container smaller than the level's largest never completes, so cannot win.
        {"a short container full of one colour",
         "3-2-3|false|1_1_2,2,1|false",
         -1,
         {},
         {0, 1},
         1,
         false,
         false},
    };
    for (const Case& c : cases) {
        Build(c.line, c.extra);
        for (const Move& m : c.before)
            ASSERT_GT(board.Pour(m.source, m.target).Moved, 0) << c.name;
        // Counted after the preparing pours, so that only the checked pour's record shows up as a
        // difference.
        const size_t records = board.undoInfos.size();
        const std::vector<Nuts> nuts = [&] {
            std::vector<Nuts> all;
            for (size_t i = 0; i < board.containers.size(); ++i)
                all.push_back(NutsOf(i));
            return all;
        }();
        const PourAnswer answer = board.Pour(c.pour.source, c.pour.target);
        EXPECT_EQ(answer.Moved, c.moved) << c.name;
        EXPECT_EQ(answer.Completed, c.completed) << c.name;
        EXPECT_EQ(answer.Won, c.won) << c.name;
        // No row makes a refused pour on a won board, so the board's state and the answer's Won
        // agree in refused rows too.
        EXPECT_EQ(board.IsWon(), c.won) << c.name;
        if (c.moved == 0) {
            // A refused pour changes nothing and records nothing.
            EXPECT_EQ(board.undoInfos.size(), records) << c.name;
            for (size_t i = 0; i < nuts.size(); ++i)
                EXPECT_EQ(NutsOf(i), nuts[i]) << c.name << " container " << i;
            continue;
        }
        // An ASSERT, because back() below needs a record to exist.
        ASSERT_EQ(board.undoInfos.size(), records + 1) << c.name;
        const UndoInfo& u = *board.undoInfos.back();
        EXPECT_EQ(u.Source, board.containers[static_cast<size_t>(c.pour.source)]) << c.name;
        EXPECT_EQ(u.Target, board.containers[static_cast<size_t>(c.pour.target)]) << c.name;
        EXPECT_EQ(u.Count, c.moved) << c.name;
        // The container's own flags agree with the answer.
        EXPECT_EQ(board.containers[static_cast<size_t>(c.pour.target)]->IsComplete, c.completed) << c.name;
    }
}

// With no containers, positions 0 and 1 are both off the board, so the pour is refused and leaves
// nothing to undo.
TEST_F(BoardTest, AnEmptyBoardIsNotWon) {
    EXPECT_FALSE(board.IsWon());
    EXPECT_EQ(board.Pour(0, 1).Moved, 0);
    EXPECT_EQ(board.Undo(), UndoAnswer::NoRecord);
}

TEST_F(BoardTest, AnEmptiedLevelIsWonByItsCompleteContainers) {
    // Only empty and complete containers remain: the extra container, empty, does not stand in the way.
    Build("2-2-2|false|1_2,1_2,|false", 1);
    ASSERT_EQ(board.Pour(0, 2).Moved, 1);
    ASSERT_EQ(board.Pour(1, 2).Moved, 1);
    // The board is now [1] [1] [2,2] and the empty extra. The two single nuts fill only half of
    // their containers, so neither is complete.
    EXPECT_FALSE(board.IsWon());
    const PourAnswer last = board.Pour(1, 0);
    EXPECT_TRUE(last.Won);
    EXPECT_TRUE(board.IsWon());
    EXPECT_TRUE(board.containers[1]->IsEmpty());
    EXPECT_TRUE(board.containers[3]->IsEmpty());
}

TEST_F(BoardTest, UndoPutsTheNewestPourBackAndKeepsUnlocks) {
    // With the lock flag every nut but the top one is locked: [2, 1, 1] under a free 2.
    Build("4-4|false|2_1_1_2,|true");
    ASSERT_EQ(board.containers[0]->LockLayerCount, 3);
    // The free 2 leaves and exposes the two 1s. Both unlock together as one run, taking the lock
    // count from 3 to 1; the bottom 2 stays locked.
    ASSERT_EQ(board.Pour(0, 1).Moved, 1);
    EXPECT_EQ(board.containers[0]->LockLayerCount, 1);
    ASSERT_EQ(board.Pour(0, 1).Moved, 0); // the freed 1s do not go onto a 2
    // The refused pour above left no record, so this takes back the first one.
    EXPECT_EQ(board.Undo(), UndoAnswer::Undone);
    EXPECT_EQ(NutsOf(0), (Nuts{2, 1, 1, 2}));
    EXPECT_EQ(NutsOf(1), Nuts{});
    EXPECT_EQ(board.containers[0]->LockLayerCount, 1);
    EXPECT_EQ(board.Undo(), UndoAnswer::NoRecord);
}

// A record that cannot be replayed backwards leaves the nuts alone and is still removed, so it
// does not block the older records below it.
TEST_F(BoardTest, UndoOfARecordTheBoardRefusesDropsIt) {
    testsupport::LogCapture log;
    Build("4-4-4|false|1_1_1_1,2_2_2_2,|false");
    ASSERT_EQ(board.Pour(0, 2).Moved, 4);
    // The board is now [2,2,2,2] [] [1,1,1,1], with two records.
    ASSERT_EQ(board.Pour(1, 0).Moved, 4);
    board.undoInfos.back()->Count = 5; // more than its target holds
    EXPECT_EQ(board.Undo(), UndoAnswer::Refused);
    EXPECT_TRUE(log.Contains("[Coreplay]: Recorded mistake undoInfo"));
    EXPECT_EQ(NutsOf(0), (Nuts{2, 2, 2, 2}));
    ASSERT_EQ(board.undoInfos.size(), 1u);
    // A matching record still works.
    ASSERT_EQ(board.Pour(0, 1).Moved, 4);
    EXPECT_EQ(board.Undo(), UndoAnswer::Undone);
    EXPECT_EQ(NutsOf(0), (Nuts{2, 2, 2, 2}));
    EXPECT_EQ(NutsOf(1), Nuts{});
}

TEST_F(BoardTest, TheUndoStackKeepsTheNewest64) {
    Build("4-4-4|false|1_1_1_1,2_2_2_2,|false");
    // The four 1s travel back and forth between containers 0 and 2. Pour 65 has i = 64, which is
    // even, so they end on container 2.
    for (int i = 0; i < 65; ++i)
        ASSERT_EQ(i % 2 == 0 ? board.Pour(0, 2).Moved : board.Pour(2, 0).Moved, 4) << i;
    ASSERT_EQ(board.undoInfos.size(), 64u);
    // The record pushed out of the stack has gone back to the pool too; otherwise 65 would be
    // active.
    EXPECT_EQ(UndoInfo::PoolCountActive(), 64);
    // The oldest kept record is the second pour (2 onto 0).
    EXPECT_EQ(board.undoInfos.front()->Source, board.containers[2]);
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(board.Undo(), UndoAnswer::Undone) << i;
    EXPECT_EQ(board.Undo(), UndoAnswer::NoRecord);
    // The 64 undos take back pours 65 to 2. The first pour can no longer be undone, so the 1s stay
    // on container 2.
    EXPECT_EQ(NutsOf(2), (Nuts{1, 1, 1, 1}));
}

// A board is dead when no useful pour is left. A one-colour stack with an empty bolt of its own
// size does not count as one, since the pour would only swap the two bolts; an empty bolt of
// another size does count.
TEST_F(BoardTest, DeadLockTable) {
    struct Case {
        const char* name;
        const char* line;
        int32_t extra;
        bool dead;
    };
    for (const Case& c : std::vector<Case>{
             {"a free top of the same colour", "3-3|false|1_2,2|false", -1, false},
             {"tops of other colours, no room", "2-2-2|false|1_2,2_1,1_2|false", -1, true},
             {"an empty bolt takes any run", "2-2-2-2|false|1_2,2_1,1_2,|false", -1, false},
             {"one-colour stacks and an empty twin", "2-2-2|false|1,2,|false", -1, true},
             {"a one-colour stack and an empty bolt of another size", "2-3-3|false|1,2_2,|false", -1, false},
             {"the extra bolt before its first slot", "2-2-2|false|1_2,2_1,1_2|false", 0, true},
             {"the extra bolt with a slot", "2-2-2|false|1_2,2_1,1_2|false", 1, false},
             {"a won board", "2-2|false|1_1,2_2|false", -1, false},
             // Locked nuts are not looked at: the room above a locked run still counts.
             {"room over locked nuts", "3-3|false|1_2,1_2|true", -1, false},
         }) {
        Build(c.line, c.extra);
        EXPECT_EQ(board.IsDeadLock(), c.dead) << c.name;
    }
}

// The run ends at the first nut of another colour: [2,1,1] gives 2 for colour 1, while [1,2] gives
// 0 because its top nut is a 2.
TEST_F(BoardTest, TopRunCountsTheSameColourFromTheTop) {
    struct Case {
        Nuts nuts;
        int32_t color;
        int32_t run;
    };
    for (const Case& c :
         std::vector<Case>{{{}, 1, 0}, {{2, 1, 1}, 1, 2}, {{1, 1, 1}, 1, 3}, {{1, 2}, 1, 0}}) {
        const ReadOnlyList<int32_t> list(c.nuts);
        EXPECT_EQ(DeadLockTest::GetTopSameColorNutNum(c.color, list), c.run);
    }
}

// The rule templates answer the same on plain values as the board does on its pooled containers.
struct Plain {
    // The fields carry ContainerData's names because the templates reach them by name, without a
    // common base type.
    int32_t Capacity = 0;
    int32_t LockLayerCount = 0;
    std::vector<int32_t> fillers;
};

// The level's largest capacity is passed in as 2 here, so no shared level data is involved.
TEST(BoardRule, PlainContainersPlayTheSameRules) {
    std::vector<Plain> board = {{2, 0, {1, 2}}, {2, 0, {1, 2}}, {2, 0, {}}};
    EXPECT_EQ(BoardRule::Pour(board, 0, 0, 2).Moved, 0);
    EXPECT_EQ(BoardRule::Pour(board, 0, 3, 2).Moved, 0);
    EXPECT_FALSE(BoardRule::IsWon(board, 2));
    EXPECT_EQ(BoardRule::Pour(board, 0, 2, 2).Moved, 1);
    EXPECT_EQ(BoardRule::Pour(board, 1, 2, 2).Moved, 1);
    // The board before this pour is [1] [1] [2,2], so joining the two 1s completes container 0,
    // empties container 1 and wins.
    const BoardRule::PourAnswer last = BoardRule::Pour(board, 1, 0, 2);
    EXPECT_EQ(last.Moved, 1);
    EXPECT_TRUE(last.Completed);
    EXPECT_TRUE(last.Won);
    EXPECT_FALSE(BoardRule::IsWon(std::vector<Plain>{}, 2));
}

} // namespace
} // namespace game
