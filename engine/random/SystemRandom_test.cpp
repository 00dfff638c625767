/*
 * Checks SystemRandom draw by draw against fixed values and against Reference64, a separate
 * implementation in 64-bit arithmetic. The two must be advanced in step, one Sample for each raw
 * value consumed, or the later comparisons stop lining up.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/random/SystemRandom.h"

namespace engine {
namespace {

// A second, plain implementation: all arithmetic in 64 bits, reduced to a signed 32-bit value by
// modular arithmetic after every step, as the 32-bit machine would.
class Reference64 {
public:
    explicit Reference64(int64_t seed) {
        const int64_t big = 2147483647;
        const int64_t a = seed == -2147483648LL ? big : (seed < 0 ? -seed : seed);
        int64_t mj = To32(161803398 - a);
        s_[55] = mj;
        int64_t mk = 1;
        for (int64_t i = 1; i < 55; ++i) {
            // 21 and 55 share no factor, so i from 1 to 54 visits slots 1 to 54 once each: 21, 42,
            // 8 and so on. Slot 55 was filled before the loop, and slot 0 is never used.
            const int64_t ii = (21 * i) % 55;
            s_[ii] = mk;
            mk = To32(mj - mk);
            if (mk < 0) mk = To32(mk + big);
            mj = s_[ii];
        }
        for (int k = 1; k < 5; ++k) {
            for (int64_t i = 1; i < 56; ++i) {
                // Works in place, so the order matters: i = 1 reads slot 32 before its update,
                // while i = 25 reads slot 1 after it.
                s_[i] = To32(s_[i] - s_[1 + (i + 30) % 55]);
                if (s_[i] < 0) s_[i] = To32(s_[i] + big);
            }
        }
    }
    // The two indices run round slots 1 to 55, starting at 1 and 22, and each result overwrites
    // the slot at inext_, feeding later draws.
    int64_t Sample() {
        if (++inext_ >= 56) inext_ = 1;
        if (++inextp_ >= 56) inextp_ = 1;
        int64_t r = To32(s_[inext_] - s_[inextp_]);
        // Keeps the result below 2147483647, the excluded upper bound.
        if (r == 2147483647) r -= 1;
        if (r < 0) r = To32(r + 2147483647);
        s_[inext_] = r;
        return r;
    }

private:
    // The remainder keeps the sign of v, hence the added m: -1 becomes 4294967295 and then -1
    // again, while 2147483648 becomes -2147483648.
    static int64_t To32(int64_t v) {
        const int64_t m = 4294967296LL;
        v %= m;
        if (v < 0) v += m;
        return v >= 2147483648LL ? v - m : v;
    }
    std::array<int64_t, 56> s_{};
    int inext_ = 0;
    int inextp_ = 21;
};

// Literal values catch a mistake that both implementations might share.
TEST(SystemRandomCheck, QuotedCheckValuesForSeedsZeroAndOne) {
    SystemRandom zero(0);
    EXPECT_EQ(zero.InternalSample(), 1559595546);
    EXPECT_EQ(zero.InternalSample(), 1755192844);
    EXPECT_EQ(zero.InternalSample(), 1649316166);
    SystemRandom one(1);
    EXPECT_EQ(one.InternalSample(), 534011718);
    EXPECT_EQ(one.InternalSample(), 237820880);
    EXPECT_EQ(one.InternalSample(), 1002897798);
}

TEST(SystemRandomCheck, MatchesTheWideReferenceOverEdgeSeeds) {
    // 161803398 makes the first difference in seeding 0 and 161803399 makes it -1; the last two
    // seeds are the extremes of the type.
    const std::vector<int32_t> seeds = {0, 1, -1, 161803398, 161803399, 2147483647, INT32_MIN};
    for (const int32_t seed : seeds) {
        SystemRandom r(seed);
        Reference64 ref(seed);
        for (int i = 0; i < 2000; ++i) {
            const int64_t expected = ref.Sample();
            const int32_t got = r.InternalSample();
            ASSERT_EQ(got, expected) << "seed " << seed << " draw " << i;
            ASSERT_GE(got, 0);
            ASSERT_LT(got, SystemRandom::MBIG);
        }
    }
}

TEST(SystemRandomCheck, NegativeSeedsMirrorTheirAbsoluteValue) {
    SystemRandom a(-12345), b(12345);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(a.InternalSample(), b.InternalSample());
    // The most negative seed has no absolute value; it is read as the largest positive one.
    SystemRandom m(INT32_MIN), p(2147483647);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(m.InternalSample(), p.InternalSample());
}

TEST(SystemRandomCheck, NextScalesOneRawValueIntoTheRange) {
    SystemRandom r(7);
    Reference64 ref(7);
    for (int i = 0; i < 500; ++i) {
        const int hi = i % 37;
        const int64_t raw = ref.Sample();
        // Multiplies by the reciprocal, as NextDouble does; a plain division could round
        // differently and change the truncated result. When hi is 0 both sides give 0.
        const auto expected = static_cast<int32_t>((static_cast<double>(raw) * (1.0 / 2147483647)) * hi);
        EXPECT_EQ(r.Next(0, hi), expected);
    }
    // An empty range still consumes a value.
    SystemRandom a(3), b(3);
    EXPECT_EQ(a.Next(0, 0), 0);
    b.InternalSample();
    EXPECT_EQ(a.InternalSample(), b.InternalSample());
}

TEST(SystemRandomCheck, FullIntRangeStaysInside) {
    // The range is 4294967295 wide, more than an int32_t holds. Only the upper bound is checked,
    // since no int32_t lies below INT32_MIN.
    SystemRandom r(99);
    for (int i = 0; i < 1000; ++i) {
        const int32_t v = r.Next(INT32_MIN, INT32_MAX);
        EXPECT_LT(v, INT32_MAX);
    }
    SystemRandom s(99);
    for (int i = 0; i < 1000; ++i) {
        const int32_t v = s.Next(-5, 5);
        EXPECT_GE(v, -5);
        EXPECT_LT(v, 5);
    }
}

} // namespace
} // namespace engine
