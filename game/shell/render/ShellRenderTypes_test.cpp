/*
 * Builds one prefab from JSON and checks that the shell's visual helpers come out as components
 * with their fields filled in. The type registry is shared state, so the test empties it,
 * registers the engine's types and then the shell's, and empties it again at the end. A single
 * frame is then stepped to see the line drawer produce its points.
 */
#include "game/shell/render/ShellRenderTypes.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/render/EffectTypes.h"
#include "engine/ui/UITypes.h"
#include "game/shell/render/BezierDrawer.h"
#include "game/shell/render/ImgGradient.h"
#include "game/shell/render/ParticleSystemColorHelper.h"
#include "game/shell/render/SpriteGradient.h"

namespace game {
namespace {

// Colours appear in both accepted forms, hex text and a number array. The engine's own components
// stand beside the helpers, which is why their types have to be registered too.
constexpr const char* kTemplate = R"({
  "name": "Card",
  "components": [{"type": "RectTransform", "fields": {"sizeDelta": [300, 200]}},
                 {"type": "Image"},
                 {"type": "ImgGradient", "fields": {"bottomColor": "#FFCC00", "topColor": [0, 0, 1, 1]}}],
  "children": [
    {"name": "Path", "components": [{"type": "LineRenderer"},
      {"type": "BezierDrawer", "fields": {"p0": [0, 0, 0], "p1": [1, 2, 0], "p2": [3, 2, 0], "p3": [4, 0, 0],
                                          "segmentCount": 12}}]},
    {"name": "Sparks", "components": [{"type": "ParticleSystemColorHelper", "fields": {"color": "#336699"}}]},
    {"name": "Sky", "components": [{"type": "SpriteRenderer"}, {"type": "SpriteGradient"}]}
  ]
})";

TEST(ShellRenderTypesTest, TemplatesBuildTheVisualHelpersWithTheirFields) {
    engine::Player player;
    // Starts from an empty registry, so that the types found are those registered by the next
    // three calls.
    engine::Seam<engine::TypeRegistry::State>::Reset();
    engine::UITypes::Register();
    engine::EffectTypes::Register();
    ShellRenderTypes::Register();
    const std::string json = kTemplate;
    std::string error;
    const auto prefab = engine::Prefab::FromBytes("Card", engine::Bytes(json.begin(), json.end()), error);
    ASSERT_TRUE(prefab) << error;
    engine::GameObject* card = engine::Instantiate(prefab.get());
    ASSERT_NE(card, nullptr) << error;

    auto* gradient = card->GetComponent<ImgGradient>();
    ASSERT_NE(gradient, nullptr);
    // "#FFCC00" is read in pairs: FF is 255, CC is 204 and 00 is 0.
    EXPECT_EQ(gradient->bottomColor, engine::Color::FromBytes(255, 204, 0));
    EXPECT_EQ(gradient->topColor, engine::Color::blue());
    auto* drawer = card->transform()->Find("Path")->gameObject()->GetComponent<BezierDrawer>();
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(drawer->p2, glm::vec3(3, 2, 0));
    EXPECT_EQ(drawer->segmentCount, 12);
    auto* helper = card->transform()->Find("Sparks")->gameObject()->GetComponent<ParticleSystemColorHelper>();
    ASSERT_NE(helper, nullptr);
    // The helper's colour goes through its custom reader, which fills the field without calling
    // SetColor; no Init is needed to see it.
    EXPECT_EQ(helper->color(), engine::Color::FromBytes(0x33, 0x66, 0x99));
    EXPECT_NE(card->transform()->Find("Sky")->gameObject()->GetComponent<SpriteGradient>(), nullptr);

    player.Step(1.0 / 60.0);
    // Twelve segments joined end to end have thirteen points, 12 + 1.
    EXPECT_EQ(drawer->line()->positionCount(), 13);
    // Leaves no registrations behind for tests that run later in the same process.
    engine::Seam<engine::TypeRegistry::State>::Reset();
}

} // namespace
} // namespace game
