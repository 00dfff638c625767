/*
 * Checks the gradient effect in three ways: vertex colours from a direct ModifyMesh call and from
 * the image's own mesh, fades driven by stepping the player, and the axis and matrix maths alone.
 * The fixture's image is 100 by 200 units and coloured (0.8, 0.6, 0.4), which the direct colour
 * checks multiply by the gradient.
 */
#include "game/shell/render/ImgGradient.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIObjects.h"

namespace game {
namespace {

class ImgGradientTest : public ::testing::Test {
protected:
    ImgGradientTest() {
        // Lifts the delta cap well above the 0.25 s steps used here, so that a fade advances by
        // full steps.
        engine::Time::SetMaximumDeltaTime(10.0f);
        engine::GameObject* go = engine::UIObjects::Create("Image");
        rect = static_cast<engine::RectTransform*>(go->transform());
        rect->SetSizeDelta({100, 200});
        image = go->AddComponent<engine::Image>();
        image->SetColor({0.8f, 0.6f, 0.4f, 1.0f});
        gradient = go->AddComponent<ImgGradient>();
    }
    // The graphic's own vertices after the effects, bottom edge first.
    std::vector<engine::UIMesh::Vertex> Vertices(float atY) {
        engine::UIMesh mesh;
        // One vertex at the wanted height is enough, since with the axis at 0 degrees x plays no
        // part.
        mesh.AddVertex({0, atY, 0}, {0, 0}, image->color());
        gradient->ModifyMesh(mesh);
        return mesh.vertices();
    }
    glm::vec4 ColorAt(float y) { return Vertices(y).front().color; }

    engine::Player player;
    engine::RectTransform* rect = nullptr;
    engine::Image* image = nullptr;
    ImgGradient* gradient = nullptr;
};

// The default tolerance is one 8-bit colour step, as the effect rounds its results to such steps.
void ExpectColor(const glm::vec4& actual, const glm::vec4& expected, float tolerance = 1.0f / 255.0f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

TEST_F(ImgGradientTest, BlackTopColourDarkensTheBottomEdgeAndLeavesTheTopEdge) {
    gradient->SetColor(engine::Color::white(), engine::Color::black());
    const glm::vec4 own(0.8f, 0.6f, 0.4f, 1.0f);
    // The rect runs from y = -100 to 100 around its centre pivot.
    ExpectColor(ColorAt(-100.0f), {0, 0, 0, 1});
    ExpectColor(ColorAt(100.0f), own);
    // Halfway up, t is (0 + 100) / 200 = 0.5, a grey that halves each colour channel while alpha
    // stays 1.
    ExpectColor(ColorAt(0.0f), {own.r * 0.5f, own.g * 0.5f, own.b * 0.5f, 1});
    // Beyond the rect the gradient is held at its ends.
    ExpectColor(ColorAt(-300.0f), {0, 0, 0, 1});
    ExpectColor(ColorAt(300.0f), own);
}

TEST_F(ImgGradientTest, TheGraphicsOwnMeshPassesThroughTheEffect) {
    gradient->SetColor(engine::Color::white(), engine::Color::black());
    const auto& mesh = image->GetMesh();
    ASSERT_EQ(mesh->colors.size(), 4u);
    // The image's vertices are white (its colour tints them when drawn).
    for (size_t i = 0; i < mesh->vertices.size(); ++i) {
        const float expected = mesh->vertices[i].y > 0.0f ? 1.0f : 0.0f;
        EXPECT_NEAR(mesh->colors[i].r, expected, 1.0f / 255.0f) << i;
    }
    // Switched off, the graphic draws its own colour again.
    gradient->SetEnabled(false);
    // A disabled effect leaves ModifyMesh before touching a vertex, so the white comes through
    // exactly.
    for (const glm::vec4& c : image->GetMesh()->colors) EXPECT_EQ(c.r, 1.0f);
    gradient->SetEnabled(true);
    EXPECT_NEAR(image->GetMesh()->colors.front().r, 0.0f, 1.0f / 255.0f);
}

TEST_F(ImgGradientTest, ARectWithoutWidthOrHeightTakesTheBottomEdgeColourEverywhere) {
    gradient->SetColor(engine::Color::white(), {0.5f, 0.5f, 0.5f, 1.0f});
    for (const glm::vec2 size : {glm::vec2(0, 200), glm::vec2(100, 0), glm::vec2(0, 0)}) {
        rect->SetSizeDelta(size);
        for (const float y : {-100.0f, 0.0f, 100.0f}) {
            const glm::vec4 c = ColorAt(y);
            // Dividing by a zero width or height would yield infinities or NaN; the flat case does
            // not build the matrix.
            EXPECT_FALSE(std::isnan(c.r)) << size.x << "x" << size.y;
            // t is 0 at each height, so the grey topColor halves the image's own colour.
            ExpectColor(c, {0.4f, 0.3f, 0.2f, 1});
        }
    }
}

TEST_F(ImgGradientTest, FadeRestartsFromTheColoursReachedAndEndsOnTheTargets) {
    gradient->SetColor(engine::Color::black(), engine::Color::black());
    // Gives deltaTime the value 0.25 before the fade starts, because the first pass already adds
    // it: the passes show 0, 0.25 and 0.5 of the way.
    player.Step(0.25);
    gradient->SetColorAni(engine::Color::white(), engine::Color::white());
    player.StepFrames(2, 0.25);
    EXPECT_NEAR(gradient->topColor.r, 0.5f, 1e-5f);
    // A new fade starts from what is shown now, not from the old start or the old target.
    gradient->SetColorAni(engine::Color::red(), engine::Color::blue());
    EXPECT_NEAR(gradient->topColor.r, 0.5f, 1e-5f);
    EXPECT_NEAR(gradient->bottomColor.g, 0.5f, 1e-5f);
    player.StepFrames(2, 0.25);
    // Halfway through the new fade, blue has gone from 0.5 half the distance to 1, which is 0.75.
    EXPECT_NEAR(gradient->topColor.b, 0.5f + 0.5f * 0.5f, 1e-5f);
    EXPECT_TRUE(gradient->fading());
    // The rest of the fade takes two frames; the third is to spare.
    player.StepFrames(3, 0.25);
    EXPECT_EQ(gradient->bottomColor, engine::Color::red());
    EXPECT_EQ(gradient->topColor, engine::Color::blue());
    EXPECT_FALSE(gradient->fading());
}

TEST_F(ImgGradientTest, SetColorStopsARunningFade) {
    gradient->SetColorAni(engine::Color::black(), engine::Color::black());
    player.Step(0.25);
    gradient->SetColor(engine::Color::green(), engine::Color::green());
    player.StepFrames(8, 0.25);
    EXPECT_EQ(gradient->topColor, engine::Color::green());
    EXPECT_FALSE(gradient->fading());
}

TEST(ImgGradientMath, AxisAndMatrix) {
    const glm::vec2 zero = ImgGradient::RotationDir(0.0f);
    // Exact comparison works at 0 degrees, where sine and cosine come out without rounding; at 90
    // degrees pi is only approximate, hence the tolerance.
    EXPECT_EQ(zero, glm::vec2(1, 0));
    const glm::vec2 right = ImgGradient::RotationDir(90.0f);
    EXPECT_NEAR(right.x, 0.0f, 1e-6f);
    EXPECT_NEAR(right.y, 1.0f, 1e-6f);
    // Given as x, y, width, height: the rectangle spans -50 to 50 across and 20 to 60 up.
    const engine::Rect r{-50, 20, 100, 40};
    const ImgGradient::Matrix2x3 m = ImgGradient::LocalPositionMatrix(r, zero);
    // With the axis at 0 degrees the second row is (y - y min) / height.
    EXPECT_NEAR((m * glm::vec2(0, 20)).y, 0.0f, 1e-6f);
    // (40 - 20) / 40 = 0.5, whatever x is.
    EXPECT_NEAR((m * glm::vec2(13, 40)).y, 0.5f, 1e-6f);
    EXPECT_NEAR((m * glm::vec2(-50, 60)).y, 1.0f, 1e-6f);
    // And the first row runs across: (x - x min) / width.
    EXPECT_NEAR((m * glm::vec2(-50, 0)).x, 0.0f, 1e-6f);
    EXPECT_NEAR((m * glm::vec2(25, 0)).x, 0.75f, 1e-6f);
}

} // namespace
} // namespace game
