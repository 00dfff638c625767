/*
 * Tests the uniform, weighted and normally distributed draws, along with the item pool that deals
 * each entry once per cycle. The fixture puts a generator with a known seed into the seam, so a
 * second generator with the same seed can predict results as long as both make the same number of
 * draws. Rates and spreads are checked over many draws with a tolerance.
 */
#include <cmath>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Seam.h"
#include "engine/random/Random.h"
#include "engine/random/SystemRandom.h"
#include "game/framework/util/NormalRandom.h"
#include "game/framework/util/RandomUtil.h"
#include "game/framework/util/WeightedRandom.h"

namespace {

using game::RandomUtil;

class RandomUtilTest : public ::testing::Test {
protected:
    // Both generators are set before each test: the shared one to seed 1234, the engine's to its
    // initial state.
    void SetUp() override {
        engine::Seam<RandomUtil::State>::Get().generator = std::make_unique<engine::SystemRandom>(1234);
        engine::Seam<engine::Random::State>::Reset();
    }
    // Dropping the seeded generator keeps it from leaking into later tests.
    void TearDown() override {
        engine::Seam<RandomUtil::State>::Reset();
        engine::Seam<engine::Random::State>::Reset();
    }
};

TEST_F(RandomUtilTest, UniformDrawsFollowTheSharedGenerator) {
    engine::SystemRandom reference(1234);
    EXPECT_EQ(RandomUtil::RandomDraw(1), 0);
    // The reference draws even where the result is already known, because RandomDraw uses up a
    // number for bounds 1 and 0 too; skipping one would shift every later comparison.
    reference.Next(1);
    EXPECT_EQ(RandomUtil::RandomDraw(0), 0);
    reference.Next(0);
    EXPECT_EQ(RandomUtil::RandomDraw(5, 5), 5);
    reference.Next(0);
    EXPECT_EQ(RandomUtil::RandomDraw(100), reference.Next(100));
    EXPECT_EQ(RandomUtil::RandomDraw(-3, 3), -3 + reference.Next(6));
    EXPECT_EQ(RandomUtil::NextDouble(), reference.NextDouble());
    EXPECT_THROW(RandomUtil::RandomDraw(-1), std::out_of_range);
    // The width 4 - 5 is -1, so this fails on the same check as the line above.
    EXPECT_THROW(RandomUtil::RandomDraw(5, 4), std::out_of_range);
    for (int i = 0; i < 100; ++i) {
        const float f = RandomUtil::RandomDraw(2.0f, 3.0f);
        EXPECT_TRUE(f >= 2.0f && f <= 3.0f);
    }
}

TEST_F(RandomUtilTest, WeightDrawEdgeCases) {
    engine::SystemRandom reference(1234);
    // With a total of 0 no running sum passes the draw, so the last index, 2, is returned; the
    // empty list gives -1 by the same rule.
    EXPECT_EQ(RandomUtil::WeightDraw(std::vector<int32_t>{0, 0, 0}), 2);
    reference.Next(0);
    EXPECT_EQ(RandomUtil::WeightDraw(std::vector<int32_t>{}), -1);
    reference.Next(0);
    EXPECT_EQ(RandomUtil::WeightDraw(std::vector<float>{}), -1);
    reference.NextDouble();
    EXPECT_EQ(RandomUtil::NextDouble(), reference.NextDouble()); // each made exactly one draw
    std::map<int32_t, int32_t> seen;
    const std::vector<int32_t> weights{3, 0, 1};
    const game::ReadOnlyList<int32_t> view(weights);
    // About three draws in four should give index 0 and the rest index 2, so the comparison below
    // has a wide margin over 400 draws.
    for (int i = 0; i < 400; ++i)
        ++seen[RandomUtil::WeightDraw(view)];
    EXPECT_EQ(seen.count(1), 0u);
    EXPECT_GT(seen[0], seen[2]);
    std::map<int32_t, int32_t> floats;
    for (int i = 0; i < 400; ++i)
        ++floats[RandomUtil::WeightDraw(std::vector<float>{0.5f, 0.0f, 0.5f})];
    EXPECT_EQ(floats.count(1), 0u);
    // The weights add up to -1, and the integer draw rejects that bound.
    EXPECT_THROW(RandomUtil::WeightDraw(std::vector<int32_t>{-2, 1}), std::out_of_range);
}

TEST_F(RandomUtilTest, WeightedRandomHandsOutEveryItemOncePerCycle) {
    auto r = game::WeightedRandom<std::string>::GetRandom({"a", "b", "c"}, {5, 1, 1});
    ASSERT_NE(r, nullptr);
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::set<std::string> got;
        for (int i = 0; i < 3; ++i)
            got.insert(r->Next());
        EXPECT_EQ(got, (std::set<std::string>{"a", "b", "c"}));
    }
    // Two items with one weight do not match, and the result is null rather than an exception.
    EXPECT_EQ(game::WeightedRandom<int32_t>::GetRandom({1, 2}, {1}), nullptr);
    auto empty = game::WeightedRandom<int32_t>::GetRandom(std::vector<int32_t>{});
    EXPECT_EQ(empty->Next(), 0);
    // A new pool with weights keeps what was drawn: it comes back at the next refill.
    auto kept = game::WeightedRandom<int32_t>::GetRandom({1, 2});
    const int32_t first = kept->Next();
    kept->ResetPool({7}, {1});
    // The 7 is the only entry left to draw; the item drawn before the reset returns with it in the
    // two draws after.
    EXPECT_EQ(kept->Next(), 7);
    const int32_t a = kept->Next();
    const int32_t b = kept->Next();
    EXPECT_EQ(std::set<int32_t>({a, b}), std::set<int32_t>({first, 7}));
    // Repeated items collapse to one copy after the first cycle, with items and weights aligned.
    auto repeated = game::WeightedRandom<int32_t>::GetRandom({4, 4, 5});
    for (int i = 0; i < 3; ++i)
        repeated->Next();
    // The fourth call starts the second cycle, where the refill has collapsed the two 4s.
    repeated->Next();
    EXPECT_EQ(repeated->pool.size(), repeated->weight.size());
}

TEST_F(RandomUtilTest, NormalRandomPicksEachItemAtItsRate) {
    const std::vector<int32_t> weights{1, 0, 3};
    game::NormalRandom* r = game::NormalRandom::GetRandom(weights, 4.0f);
    EXPECT_EQ(r->zeroItems, (std::vector<int32_t>{1, 0, 1}));
    // The total is 4, so weight 1 waits 4 draws on average and weight 3 waits 4/3.
    EXPECT_FLOAT_EQ(r->wtp[0], 4.0f);
    EXPECT_FLOAT_EQ(r->wtp[2], 4.0f / 3.0f);
    std::map<int32_t, int32_t> counts;
    for (int i = 0; i < 4000; ++i)
        ++counts[r->Draw()];
    EXPECT_EQ(counts.count(1), 0u);
    // Weight 3 out of 4 gives the expected share of 0.75.
    EXPECT_NEAR(counts[2] / 4000.0, 0.75, 0.05);
    r->Release();
    const std::vector<int32_t> zeros{0, 0};
    game::NormalRandom* none = game::NormalRandom::GetRandom(zeros, 1.0f);
    // With all weights zero no item takes part, and repeated draws keep giving -1.
    EXPECT_EQ(none->Draw(), -1);
    EXPECT_EQ(none->Draw(), -1);
    none->Release();
    double sum = 0, squares = 0;
    for (int i = 0; i < 4000; ++i) {
        const double v = game::NormalRandom::GetNumberInNormalDistribution(10.0f, 2.0f);
        sum += v;
        squares += v * v;
    }
    const double mean = sum / 4000;
    EXPECT_NEAR(mean, 10.0, 0.2);
    // The deviation is recovered as the root of the mean square minus the squared mean.
    EXPECT_NEAR(std::sqrt(squares / 4000 - mean * mean), 2.0, 0.2);
}

} // namespace
