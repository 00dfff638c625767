/*
 * Checks curve evaluation, wrapping, key editing and JSON reading against values worked out by
 * hand. Each test builds its own curves and shares no state with the others. EXPECT_FLOAT_EQ
 * leaves room for a few units of rounding only, so points on a straight line and wrapped times get
 * a wider margin of 1e-5.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationCurve.h"

namespace engine {
namespace {

TEST(AnimationCurveTest, HermiteSegmentsMatchHandComputedValues) {
    // Flat tangents: the smoothstep 3s^2 - 2s^3.
    const AnimationCurve flat({Keyframe(0, 0), Keyframe(1, 1)});
    EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
    // Tangents scaled by the segment length 2: m0 = 2 * 2, m1 = -1 * 2, at s = 0.25:
    // h10 * 4 + h01 * 1 + h11 * -2 = 0.140625 * 4 + 0.15625 - 0.046875 * -2.
    const AnimationCurve sloped({Keyframe(0, 0, 0, 2), Keyframe(2, 1, -1, 0)});
    EXPECT_FLOAT_EQ(sloped.Evaluate(0.5f), 0.8125f);
    EXPECT_FLOAT_EQ(sloped.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(sloped.Evaluate(2.0f), 1.0f);
    // Three keys: the middle segment uses its own pair of keys.
    const AnimationCurve three({Keyframe(0, 0), Keyframe(1, 10), Keyframe(3, 20)});
    // Time 2 is halfway from the key at 1 to the key at 3, and between flat tangents that is
    // halfway in value too: (10 + 20) / 2 = 15.
    EXPECT_FLOAT_EQ(three.Evaluate(2.0f), 15.0f);
}

TEST(AnimationCurveTest, LinearAndEaseInOutHelpers) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    for (float t : {0.0f, 0.3f, 1.0f, 1.7f, 2.0f})
        EXPECT_NEAR(line.Evaluate(t), 2.0f * t, 1e-5f) << t;
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 3).Evaluate(0.4f), 3.0f);
}

TEST(AnimationCurveTest, WrapModesOutsideTheKeys) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(5.0f), 4.0f);
    curve.SetPostWrapMode(WrapMode::Loop);
    EXPECT_NEAR(curve.Evaluate(2.5f), 1.0f, 1e-5f);
    // 6.5 is three whole lengths of 2 past 0.5, so it reads like 2.5 above: 2 * 0.5 = 1.
    EXPECT_NEAR(curve.Evaluate(6.5f), 1.0f, 1e-5f);
    curve.SetPostWrapMode(WrapMode::PingPong);
    // 2.5 is 0.5 past the end and reflects to 1.5, value 3. At 4.5 a full there-and-back of 4 has
    // gone by, leaving 0.5, value 1.
    EXPECT_NEAR(curve.Evaluate(2.5f), 3.0f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(4.5f), 1.0f, 1e-5f);
    curve.SetPreWrapMode(WrapMode::Loop);
    // Looping takes -0.5 to 1.5, value 3; reflecting would take it to 0.5, value 1. The result
    // shows that the post mode, still PingPong, plays no part before the first key.
    EXPECT_NEAR(curve.Evaluate(-0.5f), 3.0f, 1e-5f);
}

TEST(AnimationCurveTest, EdgeCasesOfKeys) {
    EXPECT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
    EXPECT_EQ(AnimationCurve({Keyframe(1, 7)}).Evaluate(-3.0f), 7.0f);
    // An infinite tangent holds the value until the next key.
    const AnimationCurve step({Keyframe(0, 1, 0, INFINITY), Keyframe(1, 5)});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
    // Keys given out of order are sorted; a second key at the same time replaces the first.
    AnimationCurve unsorted({Keyframe(1, 1), Keyframe(0, 0), Keyframe(1, 2)});
    ASSERT_EQ(unsorted.length(), 2);
    EXPECT_EQ(unsorted.keys()[1].value, 2.0f);
    // Unlike the constructor, AddKey refuses a taken time and keeps the key that is there.
    EXPECT_EQ(unsorted.AddKey(0.5f, 9.0f), 1);
    EXPECT_EQ(unsorted.AddKey(0.5f, 3.0f), -1);
    unsorted.RemoveKey(1);
    // An index past the end is ignored.
    unsorted.RemoveKey(10);
    EXPECT_EQ(unsorted.length(), 2);
}

TEST(AnimationCurveTest, JsonRoundTripAndErrors) {
    // JSON has no literal for infinity and the library dumps one as null, so the step tangent
    // survives only if ToJson and FromJson agree on another form or on what null means.
    AnimationCurve curve({Keyframe(0, 0, 0, INFINITY), Keyframe(0.5f, 2, 1, -1), Keyframe(1, 1)});
    curve.SetPostWrapMode(WrapMode::PingPong);
    std::string error;
    const auto back = AnimationCurve::FromJson(nlohmann::json::parse(curve.ToJson().dump()), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, curve);

    const auto authored = AnimationCurve::FromJson(
        nlohmann::json::parse(
            R"({"keys":[{"time":0,"value":1},{"time":2,"value":3}],"preWrapMode":"Clamp"})"),
        error);
    ASSERT_TRUE(authored) << error;
    // Halfway along a segment equal tangents cancel out, which leaves the mean of 1 and 3.
    EXPECT_FLOAT_EQ(authored->Evaluate(1.0f), 2.0f);

    for (const char* bad : {R"([1,2])", R"({"keys":3})", R"({"keys":[{"time":0}]})",
                            R"({"keys":[{"time":"x","value":1}]})", R"({"postWrapMode":"Sideways"})"}) {
        // Without this, the message from the previous case would satisfy the check for a new one.
        error.clear();
        EXPECT_FALSE(AnimationCurve::FromJson(nlohmann::json::parse(bad), error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

} // namespace
} // namespace engine
