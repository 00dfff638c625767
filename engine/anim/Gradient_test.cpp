/*
 * Checks gradients through their public calls: evaluation in both modes, the defaults, and the
 * JSON form. Evaluated colours are compared per channel with a small tolerance, since blending
 * rounds, while the round trip uses exact equality. The JSON test reuses one error string, so it
 * must be cleared before each input.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Gradient.h"

namespace engine {
namespace {

void ExpectColor(const glm::vec4& actual, const glm::vec4& expected) {
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "channel " << i;
}

TEST(GradientTest, BlendsColourAndAlphaKeysSeparately) {
    // The alpha keys end at 0.5, so at 0.25 alpha is halfway (0.5) while colour is only a quarter
    // of the way; at 0.75 alpha holds its last value, 0.
    const Gradient g({{glm::vec3(1, 0, 0), 0.0f}, {glm::vec3(0, 0, 1), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    ExpectColor(g.Evaluate(0.25f), glm::vec4(0.75f, 0, 0.25f, 0.5f));
    ExpectColor(g.Evaluate(0.75f), glm::vec4(0.25f, 0, 0.75f, 0.0f));
    ExpectColor(g.Evaluate(-1.0f), glm::vec4(1, 0, 0, 1));
    ExpectColor(g.Evaluate(2.0f), glm::vec4(0, 0, 1, 0));
}

TEST(GradientTest, FixedModeTakesTheNextKey) {
    // The empty alpha list stands for one opaque key, hence alpha 1 throughout.
    Gradient g({{glm::vec3(1, 0, 0), 0.0f}, {glm::vec3(0, 1, 0), 0.5f}, {glm::vec3(0, 0, 1), 1.0f}}, {});
    g.SetMode(GradientMode::Fixed);
    ExpectColor(g.Evaluate(0.0f), glm::vec4(1, 0, 0, 1));
    // 0.3 lies between the keys at 0 and 0.5, so the later one, green, applies.
    ExpectColor(g.Evaluate(0.3f), glm::vec4(0, 1, 0, 1));
    ExpectColor(g.Evaluate(0.5f), glm::vec4(0, 1, 0, 1));
    ExpectColor(g.Evaluate(0.6f), glm::vec4(0, 0, 1, 1));
}

TEST(GradientTest, DefaultsAndTwoColour) {
    ExpectColor(Gradient().Evaluate(0.4f), glm::vec4(1));
    const Gradient g = Gradient::TwoColor(glm::vec4(0, 0, 0, 0), glm::vec4(1, 1, 1, 1));
    ExpectColor(g.Evaluate(0.5f), glm::vec4(0.5f));
    // Replacing the colour keys keeps the alpha keys.
    Gradient tinted = g;
    tinted.SetColorKeys({{glm::vec3(0, 1, 0), 0.0f}, {glm::vec3(0, 1, 0), 1.0f}});
    ExpectColor(tinted.Evaluate(0.5f), glm::vec4(0, 1, 0, 0.5f));
}

TEST(GradientTest, JsonRoundTripAndErrors) {
    Gradient g({{glm::vec3(1, 0.5f, 0), 0.0f}, {glm::vec3(0, 0, 1), 0.8f}}, {{0.2f, 0.1f}});
    g.SetMode(GradientMode::Fixed);
    std::string error;
    const auto back = Gradient::FromJson(nlohmann::json::parse(g.ToJson().dump()), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, g);
    // In turn: not an object, an unknown mode, a colour with two channels, a key without alpha, an
    // object where a list belongs.
    for (const char* bad : {R"("red")", R"({"mode":"Smooth"})", R"({"colorKeys":[{"time":0,"color":[1,0]}]})",
                            R"({"alphaKeys":[{"time":0}]})", R"({"colorKeys":{}})"}) {
        error.clear();
        EXPECT_FALSE(Gradient::FromJson(nlohmann::json::parse(bad), error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

} // namespace
} // namespace engine
