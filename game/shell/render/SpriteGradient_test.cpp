/*
 * Steps the player by chosen times and reads the gradient's colours and dither back from the
 * renderer's material. The fade makes its first pass inside ChangeColorAni and adds the delta time
 * of the frame before, so the step taken ahead of a fade decides where its second pass stands.
 */
#include "game/shell/render/SpriteGradient.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"

namespace game {
namespace {

class SpriteGradientTest : public ::testing::Test {
protected:
    SpriteGradientTest() {
        // Raises the cap on delta time so that steps as long as 0.925 seconds count in full.
        engine::Time::SetMaximumDeltaTime(10.0f);
        engine::GameObject* go = engine::GameObject::Create("Background");
        renderer = go->AddComponent<engine::SpriteRenderer>();
        gradient = go->AddComponent<SpriteGradient>();
        gradient->Init();
    }
    float Dither() const { return renderer->material()->GetFloat("_DitherAmount2"); }
    engine::Color Top() const { return renderer->material()->GetColor("_TopColor"); }

    engine::Player player;
    engine::SpriteRenderer* renderer = nullptr;
    SpriteGradient* gradient = nullptr;
};

TEST_F(SpriteGradientTest, InitGivesTheRendererTheGradientShader) {
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    EXPECT_EQ(renderer->sharedMaterial()->shader().name(), "Custom/SpriteGradient");
}

TEST_F(SpriteGradientTest, SetColorWritesAtOnceWithoutDither) {
    gradient->SetColor(engine::Color::red(), engine::Color::blue());
    EXPECT_EQ(Top(), engine::Color::red());
    EXPECT_EQ(renderer->material()->GetColor("_BottomColor"), engine::Color::blue());
    EXPECT_EQ(Dither(), 0.0f);
}

TEST_F(SpriteGradientTest, TheFadeDithersUntilItsLastFifteenPercentAndEndsExact) {
    gradient->SetColor(engine::Color::black(), engine::Color::black());
    // Sets the delta time that the first pass of the fade adds: it shows time 0, then moves on to
    // 0.925 for the next step to show.
    player.Step(0.925);
    gradient->ChangeColorAni(engine::Color::white(), engine::Color::red());
    EXPECT_FLOAT_EQ(Dither(), SpriteGradient::ANI_DITHER) << "at time 0";
    player.Step(0.05);
    // (1 - 0.925) / 0.15 is 0.5, and half of 0.03 is 0.015.
    EXPECT_NEAR(Dither(), 0.015f, 1e-5f) << "at time 0.925";
    EXPECT_NEAR(Top().r, 0.925f, 1e-5f);
    player.Step(0.05);
    // (1 - 0.975) / 0.15 is one sixth, and a sixth of 0.03 is 0.005.
    EXPECT_NEAR(Dither(), 0.005f, 1e-5f) << "at time 0.975";
    player.Step(0.05);
    // Time has reached 1.025, so the loop ends and the exact colours are written without dither.
    EXPECT_EQ(Dither(), 0.0f);
    EXPECT_EQ(Top(), engine::Color::white());
    EXPECT_EQ(renderer->material()->GetColor("_BottomColor"), engine::Color::red());
    EXPECT_FALSE(gradient->fading());
}

TEST_F(SpriteGradientTest, ANewFadeReplacesTheRunningOneAndSetColorDoesNot) {
    gradient->SetColor(engine::Color::black(), engine::Color::black());
    // Again sets the delta time for a first pass, so the next step shows the fade at 0.5.
    player.Step(0.5);
    gradient->ChangeColorAni(engine::Color::white(), engine::Color::white());
    player.Step(0.5); // time 0.5: half way
    gradient->ChangeColorAni(engine::Color::blue(), engine::Color::blue());
    EXPECT_NEAR(Top().r, 0.5f, 1e-5f) << "starts from what is shown";
    gradient->SetColor(engine::Color::green(), engine::Color::green());
    player.Step(0.5);
    // The fade still runs from where it started and overwrites the colour set in between.
    EXPECT_TRUE(gradient->fading());
    // Half way from grey 0.5 to blue: blue is (0.5 + 1) / 2 = 0.75 and green is (0.5 + 0) / 2 =
    // 0.25. Had the fade started from the green set in between, blue would be 0.5.
    EXPECT_NEAR(Top().b, 0.75f, 1e-5f);
    EXPECT_NEAR(Top().g, 0.25f, 1e-5f);
}

} // namespace
} // namespace game
