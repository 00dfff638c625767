#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/random/Random.h"
#include "game/framework/util/CommonMathUtil.h"

namespace {

using game::CommonMathUtil;

class CommonMathUtilTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Seam<engine::Random::State>::Reset(); }
    void TearDown() override { engine::Seam<engine::Random::State>::Reset(); }
};

TEST_F(CommonMathUtilTest, WeightedIndexAndItsErrors) {
    testsupport::LogCapture log;
    EXPECT_EQ(CommonMathUtil::GetRandomIndexByWeights(std::vector<int32_t>{2, -1}), -1);
    EXPECT_TRUE(log.Contains("[MathUtil]: Error in GetRandomIndexByWeights weight must be > 0"));
    std::set<int32_t> zeroTotal;
    for (int i = 0; i < 50; ++i)
        zeroTotal.insert(CommonMathUtil::GetRandomIndexByWeights(std::vector<int32_t>{0, 0}));
    EXPECT_EQ(zeroTotal, (std::set<int32_t>{0, 1}));
    EXPECT_TRUE(log.Contains("Error in GetRandomIndexByWeights totalSum can not be 0"));
    log.Clear();
    for (int i = 0; i < 200; ++i) {
        const int32_t weights[] = {0, 5, 0, 1};
        const int32_t index = CommonMathUtil::GetRandomIndexByWeightsSimple(weights);
        EXPECT_TRUE(index == 1 || index == 3);
    }
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(CommonMathUtilTest, GetRandomListDrawsOverTheWholeListAndEnds) {
    const std::vector<int32_t> list{1, 2, 3};
    EXPECT_EQ(CommonMathUtil::GetRandomList(list, 3), list);
    EXPECT_TRUE(CommonMathUtil::GetRandomList(list, 0).empty());
    bool sawLast = false;
    for (int i = 0; i < 100; ++i) {
        const auto picked = CommonMathUtil::GetRandomList(list, 2);
        ASSERT_EQ(picked.size(), 2u);
        EXPECT_NE(picked[0], picked[1]);
        sawLast = sawLast || std::find(picked.begin(), picked.end(), 3) != picked.end();
    }
    EXPECT_TRUE(sawLast);
    // Fewer distinct elements than asked: all the distinct ones, and the draw ends.
    const auto few = CommonMathUtil::GetRandomList(std::vector<int32_t>{7, 7, 7, 8}, 3);
    EXPECT_EQ(std::set<int32_t>(few.begin(), few.end()), (std::set<int32_t>{7, 8}));
    EXPECT_EQ(few.size(), 2u);
}

TEST_F(CommonMathUtilTest, RandomArrayAndShuffleKeepTheElements) {
    std::vector<int32_t> array{1, 2, 3, 4, 5};
    auto mixed = CommonMathUtil::RandomArray(array);
    EXPECT_TRUE(array.empty());
    std::sort(mixed.begin(), mixed.end());
    EXPECT_EQ(mixed, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    std::vector<int32_t> list{1, 2, 3, 4, 5};
    auto& same = CommonMathUtil::ShuffleArray(list);
    EXPECT_EQ(&same, &list);
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    // A one-element list makes no draw.
    engine::Seam<engine::Random::State>::Reset();
    std::vector<int32_t> one{9};
    CommonMathUtil::ShuffleArray(one);
    const int32_t next = CommonMathUtil::GetRandom(0, 1000000);
    engine::Seam<engine::Random::State>::Reset();
    EXPECT_EQ(next, CommonMathUtil::GetRandom(0, 1000000));
    for (int i = 0; i < 100; ++i) {
        const float f = CommonMathUtil::GetFloatingValue(10.0f, 0.1f);
        EXPECT_TRUE(f >= 9.0f - 1e-4f && f <= 11.0f + 1e-4f);
    }
}

} // namespace
