/*
 * Checks the helpers of CommonMathUtil through their results and their error lines: weighted and
 * list draws, colour texts, integer conversion, rotation, Bezier flights and paths, the polygon
 * test and the stack functions. A fixture resets the shared random state around each test, so the
 * draws of one don't depend on another. Random results are checked by properties that must hold
 * whatever is drawn, such as membership, distinctness and range, and not by exact values. Where a
 * helper reports bad input, a LogCapture made before the call counts the error lines or looks for
 * their text.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/random/Random.h"
#include "game/framework/util/CommonMathUtil.h"

namespace {

using game::CommonMathUtil;

// The reset runs on both sides: the one before gives the test a known start, the one after keeps
// its draws from reaching tests outside this fixture.
class CommonMathUtilTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Seam<engine::Random::State>::Reset(); }
    void TearDown() override { engine::Seam<engine::Random::State>::Reset(); }
};

TEST_F(CommonMathUtilTest, WeightedIndexAndItsErrors) {
    testsupport::LogCapture log;
    // One negative weight spoils the whole call, even beside the positive 2. The -1 is no index,
    // so a caller must test for it before using the result.
    EXPECT_EQ(CommonMathUtil::GetRandomIndexByWeights(std::vector<int32_t>{2, -1}), -1);
    EXPECT_TRUE(log.Contains("[MathUtil]: Error in GetRandomIndexByWeights weight must be > 0"));
    std::set<int32_t> zeroTotal;
    // A zero total falls back to a uniform pick, so both indices should turn up; 50 fair draws
    // over two entries miss one of them with a chance of 1 in 2^49.
    for (int i = 0; i < 50; ++i)
        zeroTotal.insert(CommonMathUtil::GetRandomIndexByWeights(std::vector<int32_t>{0, 0}));
    EXPECT_EQ(zeroTotal, (std::set<int32_t>{0, 1}));
    EXPECT_TRUE(log.Contains("Error in GetRandomIndexByWeights totalSum can not be 0"));
    // The zero-total draws left error lines, which would break the count of 0 at the end of the
    // test.
    log.Clear();
    for (int i = 0; i < 200; ++i) {
        // Entries of weight 0 must not be picked. The total is 6, so index 1 has 5 chances in 6
        // and index 3 has 1.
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
    // The 3 stands at the last index, 2. GetRandom excludes its max, so this element is reached
    // only if the draw passes the full count of 3.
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
    // Three of four entries are asked for, so the whole-list shortcut doesn't apply. Only two
    // distinct values exist, which lowers the target to 2; with a target of 3 the loop that
    // rejects duplicates would never end.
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
    // Equal values after the shuffle and after a fresh reset show that the shuffle drew nothing: a
    // count of 1 returns before the loop.
    std::vector<int32_t> one{9};
    CommonMathUtil::ShuffleArray(one);
    const int32_t next = CommonMathUtil::GetRandom(0, 1000000);
    engine::Seam<engine::Random::State>::Reset();
    EXPECT_EQ(next, CommonMathUtil::GetRandom(0, 1000000));
    for (int i = 0; i < 100; ++i) {
        // A rate of 0.1 scales 10 by 0.9 to 1.1, giving 9 to 11; the margin absorbs float rounding
        // at the ends.
        const float f = CommonMathUtil::GetFloatingValue(10.0f, 0.1f);
        EXPECT_TRUE(f >= 9.0f - 1e-4f && f <= 11.0f + 1e-4f);
    }
}

// The tolerance is there because the expected channels come from divisions such as 71 / 255. The
// text is printed with a failure to tell which case it was.
void ExpectColour(const engine::Color& c, float r, float g, float b, float a, const std::string& text) {
    EXPECT_NEAR(c.r, r, 1e-6f) << text;
    EXPECT_NEAR(c.g, g, 1e-6f) << text;
    EXPECT_NEAR(c.b, b, 1e-6f) << text;
    EXPECT_NEAR(c.a, a, 1e-6f) << text;
}

TEST_F(CommonMathUtilTest, ColoursFromHexadecimalTextsAndTheirErrorLines) {
    // Channels are written as 0 to 255 and divided at the check: 47 in hexadecimal is 4 * 16 + 7 =
    // 71. Six digits get FF as alpha, which also shows in the logged text. A bad pair keeps what
    // was read before it, so 47GG41 gives red 71 and zeros, while GG3A41 gives four zeros.
    const struct {
        std::string text;
        float r, g, b, a;
        std::string line; // empty: no error line
    } cases[] = {
        {"473A41", 71, 58, 65, 255, ""},
        {"#473A41", 71, 58, 65, 255, ""},
        {"0x473A41", 71, 58, 65, 255, ""},
        {"473A41FF", 71, 58, 65, 255, ""},
        {"473A4180", 71, 58, 65, 128, ""},
        {"#12345678", 18, 52, 86, 120, ""},
        {"None", 255, 255, 255, 255, ""},
        {"", 255, 255, 255, 255, ""},
        {"473A4", 255, 255, 255, 255, "Color format Error in GetColorByStringWithAlpha"},
        {"473A41FF000", 255, 255, 255, 255, "Color format Error in GetColorByStringWithAlpha"},
        {"47#3A41", 255, 255, 255, 255, "error in GetColorByString, 47#3A41"},
        {"GG3A41", 0, 0, 0, 0, "error in TextToColor format error. strColor: GG3A41FF exception:"},
        {"47GG41", 71, 0, 0, 0, "error in TextToColor format error. strColor: 47GG41FF exception:"},
        {"473A41F", 255, 255, 255, 255, "error in TextToColor format error. strColor: 473A41F"},
    };
    for (const auto& c : cases) {
        testsupport::LogCapture log;
        ExpectColour(CommonMathUtil::GetColorByColorString(c.text), c.r / 255, c.g / 255, c.b / 255, c.a / 255,
                     c.text);
        if (c.line.empty()) {
            EXPECT_EQ(log.Errors(), 0) << c.text;
        } else {
            EXPECT_EQ(log.Errors(), 1) << c.text;
            EXPECT_TRUE(log.Contains("[MathUtil]: " + c.line)) << c.text;
        }
    }
    engine::Color out;
    EXPECT_TRUE(CommonMathUtil::TryGetColorByColorString("473A41", out));
    EXPECT_FALSE(CommonMathUtil::TryGetColorByColorString("GG3A41", out));
    // "None" gives white without an error line, so the false here is what tells it from a text
    // that really spells white.
    EXPECT_FALSE(CommonMathUtil::TryGetColorByColorString("None", out));
    ExpectColour(CommonMathUtil::GetColorByHtmlString("#473A41"), 71.f / 255, 58.f / 255, 65.f / 255, 1, "html");
    testsupport::LogCapture log;
    ExpectColour(CommonMathUtil::GetColorByHtmlString("473A41"), 1, 1, 1, 1, "html without #");
    EXPECT_TRUE(log.Contains("error in GetColorByString, 473A41"));
}

TEST_F(CommonMathUtilTest, ComparisonFloorCeilingAndRotation) {
    EXPECT_TRUE(CommonMathUtil::FloatEquals(1.0f, 1.000009f));
    EXPECT_FALSE(CommonMathUtil::FloatEquals(1.0f, 1.00002f));
    // -1.5 tells floor from truncation, which would give -1 as the ceiling does.
    EXPECT_EQ(CommonMathUtil::GetIntToFloor(-1.5f), -2);
    EXPECT_EQ(CommonMathUtil::GetIntToCeiling(-1.5f), -1);
    EXPECT_EQ(CommonMathUtil::GetIntToFloor(2.0f), 2);
    // Out of range saturates and NaN is 0, never an undefined conversion.
    EXPECT_EQ(CommonMathUtil::GetIntToFloor(3e10f), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(CommonMathUtil::GetIntToCeiling(-3e10f), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(CommonMathUtil::GetIntToFloor(std::numeric_limits<float>::infinity()),
              std::numeric_limits<int32_t>::max());
    EXPECT_EQ(CommonMathUtil::GetIntToFloor(std::nanf("")), 0);
    EXPECT_EQ(CommonMathUtil::GetIntToCeiling(std::nanf("")), 0);

    // The axis has length 2 but the result keeps length 1, so only the axis's direction counts.
    // The sign of y fixes the sense of the turn: +90 degrees about z takes x to +y.
    const glm::vec3 turned = CommonMathUtil::V3RotateAround({1, 0, 0}, {0, 0, 2}, 90.0f);
    EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
    EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
    EXPECT_NEAR(turned.z, 0.0f, 1e-6f);
    const glm::vec3 same = CommonMathUtil::V3RotateAround({1, 2, 3}, {0, 0, 0}, 90.0f);
    EXPECT_EQ(same, glm::vec3(1, 2, 3));
    const engine::Color faded = CommonMathUtil::GetTransparentColorByPercent(0.25f);
    ExpectColour(faded, 1, 1, 1, 0.25f, "transparent");
}

TEST_F(CommonMathUtilTest, FlightsAndPaths) {
    const auto goal = CommonMathUtil::GetBezierVector3({0, 0, 5}, {10, 10, 5}, 2.0f, game::BezierCurveType::DailyPuzzleGoal);
    ASSERT_EQ(goal.size(), 3u);
    // The target is greater in both x and y, so the offset of 2 is added to the start's x and
    // taken from its y. The z is 0, not the 5 of both ends.
    EXPECT_EQ(goal[1], glm::vec3(2, -2, 0));
    const auto right = CommonMathUtil::GetBezierVector3({0, 0, 5}, {10, 10, 5}, 2.0f, game::BezierCurveType::ScoreRight);
    ASSERT_EQ(right.size(), 4u);
    EXPECT_EQ(right[1], glm::vec3(2, -2, 0));
    // The second control point mirrors the first at the target's end: (10 - 2, 10 + 2).
    EXPECT_EQ(right[2], glm::vec3(8, 12, 0));
    EXPECT_EQ(right[3], glm::vec3(10, 10, 5));
    // Equal components count as "not greater": the sign is -1.
    const auto level = CommonMathUtil::GetBezierVector3({0, 0, 0}, {0, 0, 0}, 1.0f, game::BezierCurveType::Bonus);
    EXPECT_EQ(level[1], glm::vec3(-1, 1, 0));
    const auto centre = CommonMathUtil::GetBezierVector3({0, 0, 0}, {10, 10, 0}, 2.0f, game::BezierCurveType::ScoreCenter);
    ASSERT_EQ(centre.size(), 3u);
    EXPECT_EQ(centre[1].x, 2.0f);
    EXPECT_TRUE(centre[1].y >= 0.0f && centre[1].y <= 2.0f);

    const auto path = CommonMathUtil::GetBezierPath({0, 0, 1}, {4, 0, 7}, {1, 3, 9}, 4);
    ASSERT_EQ(path.size(), 5u);
    EXPECT_EQ(path.front(), glm::vec3(0, 0, 7));
    EXPECT_EQ(path.back(), glm::vec3(4, 0, 7));
    // With one control point the target also serves as the second, hence (4, 0, 7) twice. Index 2
    // of 4 steps is t = 0.5, and every z is the target's 7.
    const glm::vec3 mid = CommonMathUtil::EvaluateBezierCurve({0, 0, 7}, {1, 3, 7}, {4, 0, 7}, {4, 0, 7}, 0.5f);
    EXPECT_NEAR(path[2].x, mid.x, 1e-6f);
    EXPECT_NEAR(path[2].y, mid.y, 1e-6f);
    const auto twoCtrl = CommonMathUtil::GetBezierPath({0, 0, 0}, {4, 0, 0}, {1, 3, 0}, {3, 3, 0}, 2);
    ASSERT_EQ(twoCtrl.size(), 3u);
    // At t = 0.5 the two control points weigh 3/8 each, so y = 3/8 * 3 + 3/8 * 3 = 2.25.
    EXPECT_NEAR(twoCtrl[1].y, 2.25f, 1e-6f);
    // Without the clamp to 1, a t of 5 would run on along this straight line to (15, 15, 15).
    EXPECT_EQ(CommonMathUtil::EvaluateBezierCurve({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, 5.0f), glm::vec3(3, 3, 3));

    // A count of 0 is the start point alone; a negative one nothing, with an error line.
    testsupport::LogCapture log;
    const auto one = CommonMathUtil::GetBezierPath({1, 2, 3}, {4, 5, 6}, {0, 0, 0}, 0);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], glm::vec3(1, 2, 6));
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_TRUE(CommonMathUtil::GetBezierPath({1, 2, 3}, {4, 5, 6}, {0, 0, 0}, -1).empty());
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(CommonMathUtilTest, PolygonAndStack) {
    const std::vector<glm::vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_TRUE(CommonMathUtil::CheckPositionInPolygon(square, {0.5f, 0.5f}));
    EXPECT_FALSE(CommonMathUtil::CheckPositionInPolygon(square, {1.5f, 0.5f}));
    EXPECT_FALSE(CommonMathUtil::CheckPositionInPolygon({}, {0.0f, 0.0f}));

    std::vector<int32_t> items;
    // The default of int32_t is 0, so the result alone can't tell an empty list from a popped 0.
    EXPECT_EQ(CommonMathUtil::ListPop(&items), 0);
    EXPECT_TRUE(items.empty());
    // T is spelled out because nullptr gives the compiler nothing to deduce it from.
    EXPECT_EQ(CommonMathUtil::ListPop<int32_t>(nullptr), 0);
    EXPECT_TRUE(CommonMathUtil::ListPush(&items, 4));
    EXPECT_TRUE(CommonMathUtil::ListPush(&items, 7));
    EXPECT_FALSE(CommonMathUtil::ListPush<int32_t>(nullptr, 1));
    EXPECT_EQ(CommonMathUtil::ListPop(&items), 7);
    EXPECT_EQ(items, std::vector<int32_t>{4});
}

} // namespace
