/*
 * Steps a player over a scene with one camera and three lights, and reads the chosen light from
 * the pass that the null backend recorded.
 */
#include "engine/render/Light.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/render/Camera.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"

namespace {

using namespace engine;

Light* MakeSun(const char* name, float intensity, const Color& color) {
    Light* light = GameObject::Create(name)->AddComponent<Light>();
    light->SetIntensity(intensity);
    light->SetColor(color);
    return light;
}

TEST(LightTest, ThePassTakesTheBrightestEnabledDirectionalLightAndOfEqualOnesTheFirstInTheScene) {
    Player player;
    auto backend = std::make_unique<NullBackend>();
    // Taken before the move, since the render system then owns the backend.
    NullBackend* null = backend.get();
    RenderSystem::Current()->SetBackend(std::move(backend));
    GameObject::Create("Camera")->AddComponent<Camera>();
    Light* red = MakeSun("red", 1.0f, Color::red());
    Light* green = MakeSun("green", 1.0f, Color::green());
    // The strongest light of all, but a point light, so it must never be chosen.
    Light* point = MakeSun("point", 5.0f, Color::blue());
    point->SetType(LightType::Point);
    const auto lit = [&] {
        player.Step(1.0 / 60.0);
        const RenderPass& pass = null->lastFrame().passes.at(0);
        // Clear stands for a pass without a light.
        return pass.hasLight ? pass.lightColor : Color::clear();
    };
    // Enabled again after its equal: still the first in the scene's order, so still the one.
    red->SetEnabled(false);
    EXPECT_EQ(lit(), Color::green());
    red->SetEnabled(true);
    EXPECT_EQ(lit(), Color::red());
    green->SetIntensity(2.0f);
    // The pass carries colour already multiplied by intensity.
    EXPECT_EQ(lit(), Color::green() * 2.0f);
    // With both directional lights gone, only the point light is left.
    green->gameObject()->SetActive(false);
    DestroyImmediate(red->gameObject());
    EXPECT_EQ(lit(), Color::clear());
}

} // namespace
