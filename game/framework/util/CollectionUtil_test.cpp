/*
 * Tests adding absent items to sets, lists and maps, and the shuffle in ListUtil. The shuffle is
 * compared with a second generator of the same seed, so both the order and the number of draws are
 * fixed. The random state is shared, so the fixture resets it after each test.
 */
#include <map>
#include <unordered_set>

#include <gtest/gtest.h>

#include "engine/core/Seam.h"
#include "engine/random/SystemRandom.h"
#include "game/framework/util/CollectionUtil.h"
#include "game/framework/util/ListUtil.h"

namespace {

using game::CollectionUtil;

TEST(CollectionUtilTest, AddsOnlyWhatIsAbsent) {
    std::unordered_set<int32_t> set{1};
    EXPECT_TRUE(CollectionUtil::TryAdd(set, 2));
    EXPECT_FALSE(CollectionUtil::TryAdd(set, 1));
    std::vector<int32_t> list{1, 2};
    EXPECT_FALSE(CollectionUtil::TryAdd(list, 2));
    EXPECT_EQ(list, (std::vector<int32_t>{1, 2}));
    std::map<std::string, int32_t> dic{{"a", 1}};
    // The key is present, so the call reports false and the old value 1 stays.
    EXPECT_FALSE(CollectionUtil::TryAdd(dic, std::string("a"), 9));
    EXPECT_EQ(dic["a"], 1);
    EXPECT_TRUE(CollectionUtil::TryAdd(dic, std::string("b"), 2));
    // 2 is already there, 3 is added, the second 2 is skipped and 4 is added.
    CollectionUtil::TryAddRange(list, std::vector<int32_t>{2, 3, 2, 4});
    EXPECT_EQ(list, (std::vector<int32_t>{1, 2, 3, 4}));
}

class ListUtilTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Seam<game::RandomUtil::State>::Reset(); }
};

TEST_F(ListUtilTest, MessUpPicksFromWhatIsLeftWithBoundsNDownToOne) {
    engine::Seam<game::RandomUtil::State>::Get().generator = std::make_unique<engine::SystemRandom>(42);
    std::vector<int32_t> list{10, 20, 30, 40, 50};
    game::ListUtil::MessUp(list);
    // The same draws by hand: bounds 5, 4, 3, 2, 1, each taking from the remaining elements.
    engine::SystemRandom reference(42);
    // Erasing each pick keeps the remaining elements in order, which decides what the next index
    // means.
    std::vector<int32_t> left{10, 20, 30, 40, 50}, expected;
    for (int32_t bound = 5; bound >= 1; --bound) {
        const int32_t j = reference.Next(bound);
        expected.push_back(left[static_cast<size_t>(j)]);
        left.erase(left.begin() + j);
    }
    EXPECT_EQ(list, expected);
    // The next values agree only if the shuffle used as many draws as the loop above.
    EXPECT_EQ(game::RandomUtil::NextDouble(), reference.NextDouble());
}

TEST_F(ListUtilTest, OneElementDrawsOnceAndEmptyDrawsNothing) {
    engine::Seam<game::RandomUtil::State>::Get().generator = std::make_unique<engine::SystemRandom>(7);
    std::vector<int32_t> one{5};
    game::ListUtil::MessUp(one);
    EXPECT_EQ(one, (std::vector<int32_t>{5}));
    engine::SystemRandom reference(7);
    // A bound of 1 leaves no choice, but the draw still moves the generator on and must be
    // matched.
    reference.Next(1);
    std::vector<int32_t> none;
    // Must not draw, or the comparison below would be one step off.
    game::ListUtil::MessUp(none);
    EXPECT_EQ(game::RandomUtil::NextDouble(), reference.NextDouble());
}

} // namespace
