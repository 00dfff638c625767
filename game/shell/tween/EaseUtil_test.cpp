/*
 * Checks the ease equations against the two-argument functions, hand-computed values and closed
 * formulas. One table pairs each ease type with its equation, and the first test walks it through
 * GetEase, the callback route; the later tests mostly call the equations directly. Many cases use
 * an interval other than 1, so that an equation ignoring its interval would fail. Exact
 * comparisons stand where both sides must be the same float, and tolerances where rounding may
 * differ.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/shell/tween/EaseUtil.h"

namespace game {
namespace {

using EaseType = EaseUtil::EaseType;

// One row of the table below. Elastic and Back also have overloads with parameters, so their rows
// need a cast to EaseFn to pick the two-argument form.
struct Named {
    EaseType type;
    EaseUtil::EaseFn equation;
};

// Every value of the table with the equation of the same name, in the table's order.
const Named kTable[] = {
    {EaseType::Linear, &EaseUtil::Linear},
    {EaseType::InQuad, &EaseUtil::EaseInQuad},
    {EaseType::OutQuad, &EaseUtil::EaseOutQuad},
    {EaseType::InOutQuad, &EaseUtil::EaseInOutQuad},
    {EaseType::InCubic, &EaseUtil::EaseInCubic},
    {EaseType::OutCubic, &EaseUtil::EaseOutCubic},
    {EaseType::InOutCubic, &EaseUtil::EaseInOutCubic},
    {EaseType::InQuart, &EaseUtil::EaseInQuart},
    {EaseType::OutQuart, &EaseUtil::EaseOutQuart},
    {EaseType::InOutQuart, &EaseUtil::EaseInOutQuart},
    {EaseType::InQuint, &EaseUtil::EaseInQuint},
    {EaseType::OutQuint, &EaseUtil::EaseOutQuint},
    {EaseType::InOutQuint, &EaseUtil::EaseInOutQuint},
    {EaseType::InSine, &EaseUtil::EaseInSine},
    {EaseType::OutSine, &EaseUtil::EaseOutSine},
    {EaseType::InOutSine, &EaseUtil::EaseInOutSine},
    {EaseType::InExpo, &EaseUtil::EaseInExpo},
    {EaseType::OutExpo, &EaseUtil::EaseOutExpo},
    {EaseType::InOutExpo, &EaseUtil::EaseInOutExpo},
    {EaseType::InCircle, &EaseUtil::EaseInCircle},
    {EaseType::OutCircle, &EaseUtil::EaseOutCircle},
    {EaseType::InOutCircle, &EaseUtil::EaseInOutCircle},
    {EaseType::InElastic, static_cast<EaseUtil::EaseFn>(&EaseUtil::EaseInElastic)},
    {EaseType::OutElastic, static_cast<EaseUtil::EaseFn>(&EaseUtil::EaseOutElastic)},
    {EaseType::InOutElastic, static_cast<EaseUtil::EaseFn>(&EaseUtil::EaseInOutElastic)},
    {EaseType::InBack, static_cast<EaseUtil::EaseFn>(&EaseUtil::EaseInBack)},
    {EaseType::OutBack, static_cast<EaseUtil::EaseFn>(&EaseUtil::EaseOutBack)},
    {EaseType::InOutBack, static_cast<EaseUtil::EaseFn>(&EaseUtil::EaseInOutBack)},
    {EaseType::InBounce, &EaseUtil::EaseInBounce},
    {EaseType::OutBounce, &EaseUtil::EaseOutBounce},
    {EaseType::InOutBounce, &EaseUtil::EaseInOutBounce},
};

TEST(EaseUtilTest, EveryTypeGivesTheEquationOfItsNameAndRunsFromZeroToOne) {
    // 31 is InOutBounce (30) plus one; a new ease type needs a new table row and a higher bound
    // here.
    for (int32_t i = 0; i < 31; ++i) {
        const Named& n = kTable[i];
        // The row index must equal the enum value. ASSERT stops at the first misplaced row, as the
        // later checks would only repeat the error.
        ASSERT_EQ(static_cast<int32_t>(n.type), i);
        const EaseUtil::EaseFunc ease = EaseUtil::GetEase(n.type);
        for (const float time : {0.13f, 0.37f, 0.5f, 0.81f})
            EXPECT_EQ(ease(time * 2.0f, 2.0f), n.equation(time * 2.0f, 2.0f)) << i << " at " << time;
        EXPECT_NEAR(ease(0.0f, 2.0f), 0.0f, 1e-3f) << i;
        EXPECT_NEAR(ease(2.0f, 2.0f), 1.0f, 1e-3f) << i;
    }
}

TEST(EaseUtilTest, ValuesOutsideTheTableGiveLinear) {
    // 31 and -1 lie just outside the table on either side, 1000 far outside; 0 is Linear itself
    // and must behave the same.
    for (const int32_t v : {31, -1, 0, 1000}) {
        const EaseUtil::EaseFunc ease = EaseUtil::GetEase(static_cast<EaseType>(v));
        EXPECT_EQ(ease(0.3f, 1.0f), 0.3f) << v;
        EXPECT_EQ(ease(1.5f, 1.0f), 1.5f) << v << ": not clamped";
    }
}

TEST(EaseUtilTest, MidValuesOfTheFamilies) {
    struct Case {
        EaseUtil::EaseFn fn;
        // The fraction of the interval that has passed, not a time; the loop below scales it by an
        // interval of 4.
        float u;
        float expected;
    };
    // Worked by hand: InOutQuint at 0.25 is 16 * 0.25^5 = 0.015625, InCircle at 0.6 is 1 - sqrt(1
    // - 0.36) = 0.2, and InBounce at 0.5 is 1 - OutBounce(0.5) = 1 - 0.765625.
    const Case cases[] = {
        {&EaseUtil::EaseInQuad, 0.5f, 0.25f},       {&EaseUtil::EaseOutQuad, 0.5f, 0.75f},
        {&EaseUtil::EaseInOutQuad, 0.25f, 0.125f},  {&EaseUtil::EaseInOutQuad, 0.75f, 0.875f},
        {&EaseUtil::EaseOutCubic, 0.5f, 0.875f},    {&EaseUtil::EaseInOutCubic, 0.75f, 0.9375f},
        {&EaseUtil::EaseOutQuart, 0.5f, 0.9375f},   {&EaseUtil::EaseInOutQuart, 0.75f, 0.96875f},
        {&EaseUtil::EaseOutQuint, 0.5f, 0.96875f},  {&EaseUtil::EaseInOutQuint, 0.25f, 0.015625f},
        {&EaseUtil::EaseInOutSine, 0.5f, 0.5f},     {&EaseUtil::EaseOutSine, 1.0f / 3.0f, 0.5f},
        {&EaseUtil::EaseInCircle, 0.6f, 0.2f},      {&EaseUtil::EaseOutCircle, 0.4f, 0.8f},
        {&EaseUtil::EaseInOutCircle, 0.7f, 0.9f},   {&EaseUtil::EaseInOutExpo, 0.5f, 0.5f},
        {&EaseUtil::QuadSpeedDown, 0.5f, 0.75f},    {&EaseUtil::QuadSpeedUp, 0.5f, 0.25f},
        {&EaseUtil::EaseInBounce, 0.5f, 0.234375f}, {&EaseUtil::EaseInOutBounce, 0.5f, 0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.fn(c.u * 4.0f, 4.0f), c.expected, 1e-5f) << c.u;
}

TEST(EaseUtilTest, ExponentialEndsAreExact) {
    // The plain power 2^(10(u - 1)) gives about 0.00098 at u = 0, so an exact 0 needs the end
    // handled apart.
    EXPECT_EQ(EaseUtil::EaseInExpo(0.0f, 0.7f), 0.0f);
    EXPECT_EQ(EaseUtil::EaseOutExpo(0.7f, 0.7f), 1.0f);
    EXPECT_EQ(EaseUtil::EaseInOutExpo(0.0f, 0.7f), 0.0f);
    EXPECT_EQ(EaseUtil::EaseInOutExpo(0.7f, 0.7f), 1.0f);
    // Just after the start the power applies again, so the value jumps from 0 to about 2^-10.
    EXPECT_NEAR(EaseUtil::EaseInExpo(1e-6f, 1.0f), std::pow(2.0f, -10.0f), 1e-5f);
}

TEST(EaseUtilTest, BackAndElasticOvershootAndBounceLandsOnItsSteps) {
    float peak = 0.0f;
    float peakAt = 0.0f;
    float inBackLow = 1.0f;
    float elasticLow = 1.0f;
    float elasticHigh = 0.0f;
    // Counting in integers makes the samples include exactly 0 and 1, with no drift from adding a
    // float step.
    for (int i = 0; i <= 1000; ++i) {
        const float u = static_cast<float>(i) / 1000.0f;
        if (EaseUtil::EaseOutBack(u, 1.0f) > peak) {
            peak = EaseUtil::EaseOutBack(u, 1.0f);
            peakAt = u;
        }
        inBackLow = std::min(inBackLow, EaseUtil::EaseInBack(u, 1.0f));
        elasticLow = std::min(elasticLow, EaseUtil::EaseInElastic(u, 1.0f));
        elasticHigh = std::max(elasticHigh, EaseUtil::EaseOutElastic(u, 1.0f));
    }
    // With the overshoot s = 1.70158, OutBack peaks at u = 1 - 2s / (3(s + 1)), about 0.58, where
    // it is 1 + 4s^3 / (27(s + 1)^2), about 1.1. InBack mirrors this and dips to about -0.1.
    EXPECT_NEAR(peak, 1.1f, 0.01f);
    EXPECT_NEAR(peakAt, 0.58f, 0.02f);
    EXPECT_LT(inBackLow, -0.09f);
    EXPECT_LT(elasticLow, -0.01f);
    EXPECT_GT(elasticHigh, 1.01f);
    // 1.5 / 2.75 is the lowest point of the second bounce, where the squared term vanishes and
    // only the offset 0.75 remains.
    EXPECT_FLOAT_EQ(EaseUtil::EaseOutBounce(1.5f / 2.75f, 1.0f), 0.75f);
    EXPECT_FLOAT_EQ(EaseUtil::EaseOutBounce(1.0f, 1.0f), 1.0f);
}

TEST(EaseUtilTest, ParameterFormsMatchTheTwoArgumentForms) {
    // An amplitude below 1 is raised to 1 and takes a quarter-period phase.
    for (const float u : {0.1f, 0.45f, 0.9f}) {
        // The period is in time units, not a fraction: 0.6 is 0.3 of the interval 2, and the 0.9
        // for InOutElastic is 0.45 of it.
        EXPECT_NEAR(EaseUtil::EaseOutElastic(u * 2.0f, 2.0f, 0.5f, 0.6f), EaseUtil::EaseOutElastic(u * 2.0f, 2.0f),
                    1e-5f);
        EXPECT_NEAR(EaseUtil::EaseInOutElastic(u * 2.0f, 2.0f, 0.0f, 0.9f),
                    EaseUtil::EaseInOutElastic(u * 2.0f, 2.0f), 1e-5f);
        EXPECT_EQ(EaseUtil::EaseInBack(u, 1.0f, 1.70158f), EaseUtil::EaseInBack(u, 1.0f));
    }
    // An amplitude of 2 doubles the swing and moves the phase to asin(1/2) of the period.
    const float w = -0.1f;
    // asin(1/2) is a twelfth of a turn, so the phase is 0.3 / 12 = 0.025. With w = 0.9 - 1 = -0.1,
    // the expected value below comes to 0.5.
    const float s = 0.3f / (2.0f * 3.14159265f) * std::asin(0.5f);
    EXPECT_NEAR(EaseUtil::EaseInElastic(0.9f, 1.0f, 2.0f, 0.3f),
                -(2.0f * std::pow(2.0f, 10.0f * w) * std::sin((w - s) * 2.0f * 3.14159265f / 0.3f)), 1e-5f);
}

TEST(EaseUtilTest, DecelerationMatchesQuadSpeedDownAndEndsAtOne) {
    // Both curves are 1 - (1 - u)^2 here, for example 0.75 at u = 0.5.
    for (const float u : {0.0f, 0.2f, 0.5f, 0.9f})
        EXPECT_NEAR(EaseUtil::Deceleration(u, 1.0f, 2.0f, 1.0f), EaseUtil::QuadSpeedDown(u, 1.0f), 1e-6f);
    // The end must be exactly 1 whatever the parameters, hence no tolerance.
    for (const float p1 : {0.5f, 1.0f, 3.0f})
        for (const float p2 : {0.5f, 2.0f}) EXPECT_EQ(EaseUtil::Deceleration(2.0f, 2.0f, p1, p2), 1.0f);
}

} // namespace
} // namespace game
