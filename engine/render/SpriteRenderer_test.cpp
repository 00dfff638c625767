/*
 * Draws a two-colour sprite through an orthographic camera and reads pixels back to check texture,
 * tint, flip, pivot and bounds. The checks take the world origin at pixel (80, 60) and 30 pixels
 * to a unit, with y upwards. Each change needs a player step before its pixels can be read.
 */
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "engine/render/testing/RenderTestScenes.h"
#include "engine/render/testing/RenderTest.h"

namespace {

using namespace engine;
using testsupport::MakeOrthoCamera;

// A 2 x 1 texture: red on the left, blue on the right, drawn at 1 unit a pixel.
std::shared_ptr<Sprite> TwoColourSprite(const glm::vec2& pivot = {0.5f, 0.5f}) {
    auto texture = std::make_shared<Texture2D>(2, 1);
    // Point filtering keeps the two halves pure; blending between texels would mix red and blue at
    // the sampled places.
    texture->SetFilterMode(FilterMode::Point);
    texture->SetPixel(0, 0, Color::red());
    texture->SetPixel(1, 0, Color::blue());
    texture->Apply();
    return std::make_shared<Sprite>(texture, glm::vec4(0, 0, 2, 1), pivot, 1.0f);
}

class SpriteRendererTest : public testsupport::RenderTest {};

TEST_F(SpriteRendererTest, SpriteShowsItsTextureTintedAndFlipped) {
    MakeOrthoCamera();
    auto* sr = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    sr->SetSprite(TwoColourSprite());
    player().Step(1.0 / 60.0);
    // 2 x 1 units around the middle: x from -1 to 1, y from -0.5 to 0.5.
    EXPECT_GT(PixelAt(80 - 15, 60).r, 0.9f);
    EXPECT_GT(PixelAt(80 + 15, 60).b, 0.9f);
    // 25 pixels up is y = 0.83, above the sprite's top edge at 0.5.
    EXPECT_LT(PixelAt(80, 60 + 25).r + PixelAt(80, 60 + 25).b, 0.05f);
    sr->SetFlipX(true);
    sr->SetColor({1, 1, 1, 0.5f});
    player().Step(1.0 / 60.0);
    // The flip brings blue to the left, and alpha 0.5 over the dark background halves it to about
    // 0.5.
    EXPECT_NEAR(PixelAt(80 - 15, 60).b, 0.5f, 0.05f);
    EXPECT_LT(PixelAt(80 - 15, 60).r, 0.05f);
    EXPECT_NEAR(PixelAt(80 + 15, 60).r, 0.5f, 0.05f);
}

TEST_F(SpriteRendererTest, PivotPlacesTheSpriteAndBoundsFollow) {
    MakeOrthoCamera();
    GameObject* go = GameObject::Create("Sprite");
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(TwoColourSprite({0.0f, 0.0f}));
    // Read before any step, so the bounds must not depend on the mesh having been built.
    const Bounds b = sr->bounds();
    EXPECT_NEAR(b.center.x, 1.0f, 1e-4f);
    EXPECT_NEAR(b.center.y, 0.5f, 1e-4f);
    player().Step(1.0 / 60.0);
    EXPECT_GT(PixelAt(80 + 15, 60 + 10).r, 0.9f); // the bottom-left corner at the origin
    // This point is left of and below the origin, where a centred sprite would still have shown
    // red.
    EXPECT_LT(PixelAt(80 - 15, 60 - 10).r + PixelAt(80 - 15, 60 - 10).b, 0.05f);
    // No sprite: nothing drawn.
    sr->SetSprite(nullptr);
    player().Step(1.0 / 60.0);
    EXPECT_EQ(render().lastDrawCallCount(), 0u);
}

} // namespace
