/*
 * Checks the general generator through its public calls: repeatable seeding, the bounds of both
 * Range overloads and of value, and the reset of the shared instance. Seeds are fixed, so each run
 * sees the same draws.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Seam.h"

#include "engine/random/Random.h"

namespace engine {
namespace {

TEST(RandomGeneral, SameSeedSameSequenceAndReseedRestarts) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const uint32_t x = a.NextUInt();
        EXPECT_EQ(x, b.NextUInt());
        differs = differs || x != c.NextUInt();
    }
    // One differing draw in the hundred is enough, as neighbouring seeds may still agree on single
    // values.
    EXPECT_TRUE(differs);
    a.InitState(42);
    Random fresh(42);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.NextUInt(), fresh.NextUInt());
}

TEST(RandomGeneral, IntRangeExcludesMaxAndReachesEveryValue) {
    Random r(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    // The seven values are -3 to 3; a set of that size shows that both ends and zero are reached.
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(r.Range(5, 5), 5);
    for (int i = 0; i < 500; ++i) {
        const int v = r.Range(10, 7);
        ASSERT_GT(v, 7);
        ASSERT_LE(v, 10);
    }
    // The widest span would overflow 32-bit signed subtraction.
    for (int i = 0; i < 500; ++i) {
        const int v = r.Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(v, INT32_MAX);
    }
}

TEST(RandomGeneral, FloatRangeAndValueStayInsideTheClosedInterval) {
    Random r(2);
    for (int i = 0; i < 5000; ++i) {
        const float v = r.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float f = r.Range(2.5f, -1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 2.5f);
    }
    EXPECT_EQ(r.Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomGeneral, SharedResetsToItsDefaultSequence) {
    engine::Seam<Random::State>::Reset();
    const uint32_t first = Random::Shared().NextUInt();
    // Moves the shared generator on, so the final match can come only from the reset.
    Random::Shared().NextUInt();
    engine::Seam<Random::State>::Reset();
    EXPECT_EQ(Random::Shared().NextUInt(), first);
}

} // namespace
} // namespace engine
