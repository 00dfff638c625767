/*
 * Checks the Bezier helpers against points worked out by hand, and also covers the bit helpers and
 * the integer vector. Curve results are compared with a small tolerance, while bits and vectors
 * are compared exactly. Error lines are counted through a log capture.
 */
#include "game/framework/util/BezierUtil.h"

#include <gtest/gtest.h>

#include "engine/log/testing/LogCapture.h"
#include "game/framework/util/BitUtil.h"
#include "game/framework/util/Vector4Int.h"

namespace {

using game::BezierUtil;
using game::BitUtil;

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(BezierUtil, PointsAndEvenlyTimedLists) {
    const glm::vec3 s{0, 0, 0}, c{2, 4, 0}, e{4, 0, 0};
    ExpectNear(BezierUtil::CalculateCubicBezierPoint(0.5f, s, c, e), {2, 2, 0});
    // Not clamped: t = 2 goes past the end.
    ExpectNear(BezierUtil::CalculateCubicBezierPoint(2.0f, s, c, e), {8, -16, 0});
    // At t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125, so x = 1.5 + 0.5 = 2 and y = 1.5 +
    // 1.5 = 3.
    ExpectNear(BezierUtil::CalculateCubicBezierPoint(0.5f, s, {0, 4, 0}, {4, 4, 0}, e), {2, 3, 0});

    const auto list = BezierUtil::GetBezierList(s, c, e, 4);
    ASSERT_EQ(list.size(), 4u);
    ExpectNear(list[0], BezierUtil::CalculateCubicBezierPoint(0.25f, s, c, e));
    ExpectNear(list[1], {2, 2, 0});
    // The list leaves out the start, so the fourth of four points is the end.
    ExpectNear(list[3], e);
    const auto cubic = BezierUtil::GetCubicBezierList(s, {0, 4, 0}, {4, 4, 0}, e, 2);
    ASSERT_EQ(cubic.size(), 2u);
    ExpectNear(cubic[0], {2, 3, 0});
    ExpectNear(cubic[1], e);

    // Zero is a valid count and logs nothing; each of the two negative calls logs one error.
    testsupport::LogCapture log;
    EXPECT_TRUE(BezierUtil::GetBezierList(s, c, e, 0).empty());
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_TRUE(BezierUtil::GetBezierList(s, c, e, -3).empty());
    EXPECT_TRUE(BezierUtil::GetCubicBezierList(s, c, c, e, -3).empty());
    EXPECT_EQ(log.Errors(), 2);
}

TEST(BezierUtil, ThePointOfAQuadraticCurveAtAGivenX) {
    // x(t) = 4t on a symmetric arch (a = 0): the point at x = 1 is t = 0.25.
    const glm::vec2 linear = BezierUtil::CalculateCubicBezierPoint(1.0f, {0, 0}, {2, 4}, {4, 0});
    EXPECT_NEAR(linear.x, 1.0f, 1e-5f);
    // With t = 0.25 only the control point adds height: 2 * 0.25 * 0.75 * 4 = 1.5.
    EXPECT_NEAR(linear.y, 1.5f, 1e-5f);
    // x(t) = t² (a = 1): the point at x = 0.25 is t = 0.5.
    const glm::vec2 curved = BezierUtil::CalculateCubicBezierPoint(0.25f, {0, 0}, {0, 2}, {1, 0});
    EXPECT_NEAR(curved.x, 0.25f, 1e-5f);
    EXPECT_NEAR(curved.y, 1.0f, 1e-5f);
}

TEST(BitUtil, ReadsAndWritesBitsAndRefusesNumbersPastTheWidth) {
    const int32_t top = BitUtil::SetBitValue(0, 31, true);
    // Bit 31 is the sign bit, so setting it alone gives the smallest 32-bit integer.
    EXPECT_EQ(top, INT32_MIN);
    EXPECT_EQ(BitUtil::GetBitValue(top, 31), 1);
    EXPECT_EQ(BitUtil::GetBitValue(top, 30), 0);
    // 7 is binary 111; clearing bit 1 leaves 101, which is 5.
    EXPECT_EQ(BitUtil::SetBitValue(7, 1, false), 5);
    EXPECT_EQ(BitUtil::SetBitValue(5, 1, true), 7);
    // 32 is the first number past the width and 65535 the largest the parameter can hold.
    for (const uint16_t index : {uint16_t{32}, uint16_t{40}, uint16_t{65535}}) {
        // Caught by hand so that the message can be checked for the refused number.
        try {
            BitUtil::GetBitValue(1, index);
            ADD_FAILURE() << index;
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find("index " + std::to_string(index)), std::string::npos) << e.what();
        }
        EXPECT_THROW(BitUtil::SetBitValue(1, index, true), std::out_of_range);
    }
}

TEST(Vector4Int, ConstantsAndEquality) {
    EXPECT_TRUE(game::Vector4Int::one.Equals({1, 1, 1, 1}));
    EXPECT_TRUE(game::Vector4Int::zero == game::Vector4Int());
    // Only the last component differs, so a comparison that skipped it would fail here.
    EXPECT_FALSE(game::Vector4Int(1, 2, 3, 4).Equals({1, 2, 3, 5}));
}

} // namespace
