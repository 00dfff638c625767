/*
 * Checks the scoring functions on small hand-made boards and one dealt level, then the shape of
 * the difficulty curve. Signature tests change one aspect of a board and compare hashes, win rate
 * tests use boards whose outcome is known or must repeat, and the rest compare scores by order
 * rather than by exact value. The boards skip the line parser except where a seeded deal is
 * wanted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/coreplay/level/LevelLineParser.h"
#include "tools/levelgen/LevelCurve.h"
#include "tools/levelgen/LevelScore.h"

namespace game {
namespace {

// Gives every bolt the same capacity, and no locks when `locks` is left empty. A given `locks`
// needs one entry per bolt, since the scoring code indexes it by bolt.
PlayingLevelData Board(const std::vector<std::vector<int32_t>>& nuts, int32_t capacity,
                       const std::vector<int32_t>& locks = {}) {
    PlayingLevelData data;
    data.Containers = nuts;
    data.Capacities.assign(nuts.size(), capacity);
    data.MaxCapacity = capacity;
    data.MinCapacity = capacity;
    data.LockLayerCounts = locks.empty() ? std::vector<int32_t>(nuts.size(), 0) : locks;
    return data;
}

// Swaps every nut of colour a with colour b.
PlayingLevelData SwapColours(PlayingLevelData data, int32_t a, int32_t b) {
    // Each nut is read and rewritten once, so colours already changed from a to b are not turned
    // back.
    for (auto& nuts : data.Containers)
        for (int32_t& c : nuts)
            c = c == a ? b : c == b ? a : c;
    return data;
}

TEST(LevelScoreSignature, SameBoardUnderSwappedColoursAndReorderedBolts) {
    const PlayingLevelData board = Board({{0, 1, 2, 0}, {1, 2, 0, 1}, {2, 0, 1, 2}, {}, {}}, 4);
    const uint64_t signature = LevelScore::Signature(board);

    EXPECT_EQ(LevelScore::Signature(SwapColours(board, 0, 2)), signature);
    PlayingLevelData reordered = board;
    // Reversing the containers alone is enough: capacities and locks are the same for all bolts
    // here, so they still match.
    std::reverse(reordered.Containers.begin(), reordered.Containers.end());
    EXPECT_EQ(LevelScore::Signature(reordered), signature);
}

TEST(LevelScoreSignature, BoardsAPlayerCanTellApartDiffer) {
    const PlayingLevelData board = Board({{0, 1, 2, 0}, {1, 2, 0, 1}, {2, 0, 1, 2}, {}, {}}, 4);
    const uint64_t signature = LevelScore::Signature(board);

    // The first bolt goes from 0, 1, 2, 0 to 0, 1, 0, 2, so the colour counts stay equal and only
    // the order of nuts can change the signature.
    PlayingLevelData topSwapped = board; // two nuts of one bolt change places
    std::swap(topSwapped.Containers[0][2], topSwapped.Containers[0][3]);
    EXPECT_NE(LevelScore::Signature(topSwapped), signature);

    // The three lists run in parallel by bolt, so all of them lose their last entry together.
    PlayingLevelData oneEmptyLess = board;
    oneEmptyLess.Containers.pop_back();
    oneEmptyLess.Capacities.pop_back();
    oneEmptyLess.LockLayerCounts.pop_back();
    EXPECT_NE(LevelScore::Signature(oneEmptyLess), signature);

    PlayingLevelData locked = board;
    locked.LockLayerCounts[1] = 2;
    EXPECT_NE(LevelScore::Signature(locked), signature);
}

// Three nuts and one nut fill a capacity of 4 exactly, so one pour per colour wins, far below the
// cap of 60.
TEST(LevelScoreWinRate, RandomPlayWinsWhereNoPourCanGoWrong) {
    // Each colour's last nut sits alone in a bolt: every sensible pour completes a bolt.
    const PlayingLevelData easy = Board({{0, 0, 0}, {1, 1, 1}, {0}, {1}}, 4);
    EXPECT_DOUBLE_EQ(LevelScore::WinRate(easy, 50, 1, 60), 1.0);
}

// Both bolts are full and none is empty, so the first listing of pours is empty and each game ends
// at once. With 0 playouts the rate comes from the early return instead.
TEST(LevelScoreWinRate, ABoardWithNoPourIsNeverWon) {
    const PlayingLevelData stuck = Board({{0, 1, 0, 1}, {1, 0, 1, 0}}, 4);
    EXPECT_DOUBLE_EQ(LevelScore::WinRate(stuck, 50, 1, 60), 0.0);
    EXPECT_DOUBLE_EQ(LevelScore::WinRate(stuck, 0, 1, 60), 0.0);
}

TEST(LevelScoreWinRate, TheSameSeedGivesTheSameRate) {
    PlayingLevelData data;
    std::string error;
    ASSERT_TRUE(LevelLineParser::Parse("4-4-4-4-4-4-4_4-4-4-4-4|true|321|false", data, error)) << error;
    const double rate = LevelScore::WinRate(data, 100, 9, 80);
    // A rate strictly between 0 and 1 shows that the games differ in outcome, which makes the
    // equality below a real test of the seed.
    EXPECT_GT(rate, 0.0);
    EXPECT_LT(rate, 1.0);
    EXPECT_DOUBLE_EQ(LevelScore::WinRate(data, 100, 9, 80), rate);
}

// The base is 20 + 6 = 26; one more move gives 27, a win rate of 0.2 gives 29.6 and 4 hidden nuts
// give 27.
TEST(LevelScoreDifficulty, GrowsWithMovesDeadEndsAndHiddenNuts) {
    const double base = LevelScore::DifficultyOf(20, 0.5, 0);
    EXPECT_GT(LevelScore::DifficultyOf(21, 0.5, 0), base);
    EXPECT_GT(LevelScore::DifficultyOf(20, 0.2, 0), base);
    EXPECT_GT(LevelScore::DifficultyOf(20, 0.5, 4), base);
    EXPECT_EQ(LevelScore::Hidden(Board({{0, 1}, {1, 0}, {}}, 2, {1, 1, 0})), 2);
}

TEST(LevelCurveShape, RampRisesAndTheSawtoothPeaksAtEightAndNine) {
    for (int32_t level = 2; level <= 1000; ++level)
        EXPECT_GT(LevelCurve::Ramp(level), LevelCurve::Ramp(level - 1)) << level;
    for (int32_t ten = 0; ten < 100; ++ten) {
        // For `ten` = 3 this is level 31: levels 32 to 37 must lie below level 38, and level 40
        // below level 32.
        const int32_t first = ten * 10 + 1;
        for (int32_t place = 2; place <= 7; ++place)
            EXPECT_LT(LevelCurve::MainTarget(first + place - 1), LevelCurve::MainTarget(first + 7)) << first;
        EXPECT_LT(LevelCurve::MainTarget(first + 9), LevelCurve::MainTarget(first + 1)) << first;
    }
    // A special level is a little harder than the main levels around its offer.
    for (int32_t special = 1; special <= 200; ++special)
        EXPECT_GT(LevelCurve::SpecialTarget(special), LevelCurve::Ramp(LevelCurve::SpecialOfferLevel(special)));
}

} // namespace
} // namespace game
