/*
 * Tests the easing curves at their ends and at points worked out by hand, then the reading of an
 * ease from JSON. The loop over the enum also sends every ease through its name and back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int32_t i = 0; i < static_cast<int32_t>(Ease::Count); ++i) {
        const auto ease = static_cast<Ease>(i);
        // The tolerance is tight enough to need the pinned ends: an exponential curve left at
        // 2^-10 would fail.
        EXPECT_NEAR(EaseValue(ease, 0.0), 0.0, 1e-9) << EaseName(ease);
        EXPECT_NEAR(EaseValue(ease, 1.0), 1.0, 1e-9) << EaseName(ease);
        EXPECT_EQ(ParseEase(EaseName(ease)), ease);
    }
    EXPECT_FALSE(ParseEase("Wobbly"));
}

TEST(EaseTest, MidpointsOfKnownCurves) {
    struct Case {
        Ease ease;
        double t;
        double expected;
    };
    // For example InOutQuad at 0.25 is (0.5 * 0.5) / 2 = 0.125, OutSine at 1/3 is the sine of 30
    // degrees, and OutBounce at 1/2.75 is its first touch of the end value.
    const Case cases[] = {
        {Ease::Linear, 0.3, 0.3},
        {Ease::InQuad, 0.5, 0.25},
        {Ease::OutQuad, 0.5, 0.75},
        {Ease::InOutQuad, 0.25, 0.125},
        {Ease::InCubic, 0.5, 0.125},
        {Ease::OutCubic, 0.5, 0.875},
        {Ease::InOutSine, 0.5, 0.5},
        {Ease::OutSine, 1.0 / 3.0, 0.5},
        {Ease::InExpo, 0.5, 1.0 / 32.0},
        // 1 + 2.70158 * (-0.5)^3 + 1.70158 * (-0.5)^2: past the end before settling.
        {Ease::OutBack, 0.5, 1.0876975},
        {Ease::OutBounce, 1.0 / 2.75, 1.0},
        {Ease::InOutBounce, 0.5, 0.5},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-6) << EaseName(c.ease);
    // Back and elastic overshoot; the rest stay inside 0..1.
    EXPECT_LT(EaseValue(Ease::InBack, 0.3), 0.0);
    // Here 2^-1 times the sine of 30 degrees, plus 1, gives 1.25.
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.1), 1.0);
}

TEST(EaseTest, ReadsAsAFieldByNameOrNumber) {
    Ease ease = Ease::Linear;
    EXPECT_TRUE(ReadSerialized(nlohmann::json("OutBack"), ease));
    EXPECT_EQ(ease, Ease::OutBack);
    EXPECT_TRUE(ReadSerialized(nlohmann::json(4), ease));
    EXPECT_EQ(ease, Ease::InQuad);
    // 31 equals Ease::Count, the first number past the last ease.
    for (const char* bad : {R"("Sideways")", "-1", "31", "1.5", "null"}) {
        EXPECT_FALSE(ReadSerialized(nlohmann::json::parse(bad), ease)) << bad;
        EXPECT_EQ(ease, Ease::InQuad) << bad;
    }
}

} // namespace
} // namespace engine
