/*
 * Tests the level solver against a slow search that shares the pour rule but none of the solver's
 * shortcuts. Level lines are parsed into boards, both searches run on them, and the results must
 * agree on solvability and on the shortest length. The other tests pin down what the result flags
 * mean when a search wins, runs dry or hits its budget, and which move lists the replay turns
 * down.
 */
#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "game/coreplay/level/LevelLineParser.h"
#include "game/coreplay/model/PourRule.h"
#include "tools/levelgen/LevelSolver.h"

namespace game {
namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value; after a failed
// parse the test goes on with whatever `data` holds.
PlayingLevelData Parse(const std::string& line) {
    PlayingLevelData data;
    std::string error;
    EXPECT_TRUE(LevelLineParser::Parse(line, data, error)) << line << ": " << error;
    return data;
}

// A plain breadth-first search over the model's own rule, with no pruning and no symmetry, as an
// independent measure of the shortest solution.
struct Plain {
    // PourRule works on this type directly, as it does on the solver's boxes, so the member names
    // have to stay the same as theirs.
    int32_t Capacity = 0;
    int32_t LockLayerCount = 0;
    std::vector<int32_t> fillers;
    // Needed because whole boards are the keys of the map of seen boards.
    bool operator<(const Plain& o) const {
        return std::tie(Capacity, LockLayerCount, fillers) <
               std::tie(o.Capacity, o.LockLayerCount, o.fillers);
    }
};

// Answers the number of pours in a shortest solution, or -1 once every reachable board has been
// seen without a win. Boards that differ only in container order count as different, so this suits
// small levels only.
int BreadthFirst(const PlayingLevelData& level) {
    std::vector<Plain> start;
    for (size_t i = 0; i < level.Containers.size(); ++i)
        start.push_back({level.Capacities[i], level.LockLayerCounts[i], level.Containers[i]});
    std::map<std::vector<Plain>, int> seen{{start, 0}};
    std::queue<std::vector<Plain>> queue;
    queue.push(start);
    while (!queue.empty()) {
        const auto board = queue.front();
        queue.pop();
        const int d = seen[board];
        // Boards leave the queue in order of depth, so the first solved one is at the shortest
        // distance.
        if (PourRule::IsSolved(board, level.MaxCapacity)) return d;
        for (size_t i = 0; i < board.size(); ++i)
            for (size_t j = 0; j < board.size(); ++j) {
                if (i == j) continue;
                auto next = board;
                if (PourRule::Pour(next[i], next[j]) <= 0) continue;
                // The first insertion has the smallest depth; later arrivals at the same board are
                // neither stored nor queued.
                if (seen.emplace(next, d + 1).second) queue.push(next);
            }
    }
    return -1;
}

TEST(LevelSolverSearch, MinimalModeMatchesAPlainBreadthFirstSearch) {
    const std::vector<std::string> lines = {
        "4-4-4_4-4|true|1|false",         "3-3-3-3_3-3-3|true|77|false",    "4-4-4-4_4-4-4|true|5|true",
        "4-4-4-4-4_4-4-4|true|-9|false",  "3-1-2-3-3_3-3|true|12345|false", "2-2-2-2_2-2-2|true|8|true",
        "4-4-4-4-4_0-4-4-4|true|31|true",
    };
    // Small dealt boards, with and without locks, many of them unsolvable.
    std::vector<std::string> all = lines;
    // Adds 160 boards to the seven fixed lines.
    for (int seed = 0; seed < 40; ++seed) {
        all.push_back("2-2-2_2-2|true|" + std::to_string(seed) + "|true");
        all.push_back("3-3-3-3_3-3|true|" + std::to_string(seed) + "|true");
        all.push_back("3-3-3-3_3-3-3|true|" + std::to_string(seed) + "|true");
        all.push_back("2-2-2_2-2-2|true|" + std::to_string(seed) + "|false");
    }
    int unsolvable = 0;
    for (const auto& line : all) {
        const PlayingLevelData level = Parse(line);
        const int expected = BreadthFirst(level);
        const LevelSolver::Result r = LevelSolver::Solve(level, LevelSolver::Mode::Minimal, 1000000);
        if (expected < 0) {
            ++unsolvable;
            EXPECT_FALSE(r.Solved) << line;
            // This also shows that the budget of a million states was enough, since a search cut
            // short does not report exhaustion.
            EXPECT_TRUE(r.Exhausted) << line;
            continue;
        }
        ASSERT_TRUE(r.Solved) << line;
        EXPECT_TRUE(r.Proven) << line;
        // Only the length is compared, as a level may have several shortest solutions.
        EXPECT_EQ(static_cast<int>(r.Moves.size()), expected) << line;
        EXPECT_TRUE(LevelSolver::Verify(level, r.Moves)) << line;
        // A bound above the true distance could make the minimal search settle on a longer
        // solution.
        EXPECT_LE(LevelSolver::LowerBound(level), expected) << line;
    }
    // Makes sure the unsolvable branch above really ran.
    EXPECT_GT(unsolvable, 0);
}

TEST(LevelSolverSearch, ProveModeFindsAPlayableSolution) {
    const PlayingLevelData level = Parse("5-5-5-5-5-5-5-5_5-5-5-5-5-5|true|2024|true");
    const LevelSolver::Result r = LevelSolver::Solve(level, LevelSolver::Mode::Prove, 200000);
    ASSERT_TRUE(r.Solved);
    // A solved level counts as proven only in Minimal mode, because this mode stops at the first
    // win it makes, which need not be the shortest.
    EXPECT_FALSE(r.Proven);
    EXPECT_TRUE(LevelSolver::Verify(level, r.Moves));
}

TEST(LevelSolverSearch, DeadBoardsAreExhaustedAndWonBoardsNeedNoMove) {
    // No pour is possible: both tops differ and nothing has room.
    const LevelSolver::Result dead =
        LevelSolver::Solve(Parse("2-2|false|0_1,1_0|false"), LevelSolver::Mode::Prove, 100);
    EXPECT_FALSE(dead.Solved);
    EXPECT_TRUE(dead.Exhausted);
    const LevelSolver::Result won =
        LevelSolver::Solve(Parse("3-3-3|false|1_1_1,,2_2_2|false"), LevelSolver::Mode::Minimal, 10);
    EXPECT_TRUE(won.Solved);
    // The starting board is already the goal, so an empty move list goes with a solved result
    // here.
    EXPECT_TRUE(won.Moves.empty());
}

TEST(LevelSolverSearch, BudgetStopsTheSearchWithoutAClaim) {
    const PlayingLevelData level = Parse("6-6-6-6-6-6-6-6-6-6-6-6-6-6_6-6-6-6-6-6-6-6-6-6-6-6|true|99|true");
    const LevelSolver::Result r = LevelSolver::Solve(level, LevelSolver::Mode::Minimal, 50);
    EXPECT_FALSE(r.Solved);
    EXPECT_FALSE(r.Proven);
    EXPECT_FALSE(r.Exhausted);
    // The budget is tested before each expansion, so the count stops at exactly 50, the starting
    // board included.
    EXPECT_EQ(r.StatesExpanded, 50);
}

// The refused pours are a bolt into itself, out of an empty bolt and into an index past the three
// bolts. An empty list is judged by the starting board alone, which is not won here.
TEST(LevelSolverSearch, VerifyRefusesMovesThatDoNotPour) {
    const PlayingLevelData level = Parse("4-4-4_4-4|true|1|false");
    EXPECT_FALSE(LevelSolver::Verify(level, {{0, 0}}));
    EXPECT_FALSE(LevelSolver::Verify(level, {{2, 0}})); // the third bolt is empty
    EXPECT_FALSE(LevelSolver::Verify(level, {{0, 7}}));
    EXPECT_FALSE(LevelSolver::Verify(level, {}));
}

} // namespace
} // namespace game
