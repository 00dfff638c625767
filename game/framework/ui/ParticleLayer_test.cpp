/*
 * Checks the sorting orders that a ParticleLayer gives its renderers, both when a prefab is
 * instantiated and when Reset is called by hand. The fixture registers the component types, sets
 * up a canvas with a panel below it, and builds effects from JSON text. The first two tests go
 * through that JSON, with and without a canvas above the effect; the last one assembles its
 * hierarchy in code, because it needs an inactive object and an initially empty list.
 */
#include "game/framework/ui/ParticleLayer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/render/EffectTypes.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIObjects.h"
#include "engine/ui/UITypes.h"
#include "game/framework/FrameworkComponentTypes.h"

namespace game {
namespace {

// A UI effect as content writes it: three systems under one root, sorted by the root's layer.
std::string EffectJson(int32_t baseLayer) {
    // The text stays open after the particle list so that the base can be appended as one more
    // field before the braces close.
    std::string json = R"({"name": "Effect", "components": [{"type": "ParticleLayer", "fields": {
        "m_Particles": ["Glow", "Sparks", "Sparks/Dust"])";
    // With -1 the field is left out altogether, so that case runs on the component's own default.
    if (baseLayer != -1) json += R"(, "m_BaseLayer": )" + std::to_string(baseLayer);
    json += R"(}}], "children": [
        {"name": "Glow", "components": [{"type": "ParticleSystem"}, {"type": "ParticleSystemRenderer"}]},
        {"name": "Sparks", "components": [{"type": "ParticleSystem"}, {"type": "ParticleSystemRenderer"}],
         "children": [{"name": "Dust", "components": [{"type": "ParticleSystem"}, {"type": "ParticleSystemRenderer"}]}]}
    ]})";
    return json;
}

// Reads the orders back by path, in the same sequence as the prefab's list, so element i belongs
// to list entry i. The lookups are dereferenced directly, so the paths must match the objects in
// EffectJson.
std::vector<int32_t> Orders(const engine::GameObject* effect) {
    std::vector<int32_t> orders;
    for (const char* path : {"Glow", "Sparks", "Sparks/Dust"})
        orders.push_back(effect->transform()
                             ->Find(path)
                             ->gameObject()
                             ->GetComponent<engine::ParticleSystemRenderer>()
                             ->sortingOrder());
    return orders;
}

class ParticleLayerTest : public ::testing::Test {
protected:
    // The registry is emptied before the types are registered; the other way round the reset would
    // drop them again. The canvas gets order 10 so that a base taken from it can't be mistaken for
    // the fallback of 0.
    void SetUp() override {
        engine::Seam<engine::TypeRegistry::State>::Reset();
        engine::UITypes::Register();
        engine::EffectTypes::Register();
        FrameworkComponentTypes::Register();
        canvas = engine::UIObjects::Create("Canvas")->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(10);
        panel = engine::UIObjects::Create("Panel", canvas->transform());
    }
    void TearDown() override { engine::Seam<engine::TypeRegistry::State>::Reset(); }

    // Parses and instantiates one effect. The prefab is kept in the fixture, so it lives on after
    // the call until the next Make replaces it. A parse failure is reported with its error text
    // and gives null, which callers assert on before using the effect.
    engine::GameObject* Make(int32_t baseLayer, engine::Transform* parent) {
        const std::string json = EffectJson(baseLayer);
        std::string error;
        prefab = engine::Prefab::FromBytes("Effect", engine::Bytes(json.begin(), json.end()), error);
        EXPECT_TRUE(prefab) << error;
        return prefab ? engine::Instantiate(prefab.get(), parent) : nullptr;
    }

    // Declared first, so it exists before SetUp creates objects and is destroyed after the prefab.
    engine::Player player;
    engine::Canvas* canvas = nullptr;
    engine::GameObject* panel = nullptr;
    std::unique_ptr<engine::Prefab> prefab;
};

TEST_F(ParticleLayerTest, SystemsStackAboveTheNearestCanvasOrTheGivenBase) {
    struct Case {
        int32_t baseLayer;
        std::vector<int32_t> orders;
    };
    // Without a base the canvas gives 10, hence 11 to 13. A given 5 wins over the canvas, and 0
    // shows that zero is taken as a real base instead of triggering the search.
    for (const Case& c : {Case{-1, {11, 12, 13}}, Case{5, {6, 7, 8}}, Case{0, {1, 2, 3}}}) {
        engine::GameObject* effect = Make(c.baseLayer, panel->transform());
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(Orders(effect), c.orders) << c.baseLayer;
        // The settled base is stored in the component: for the canvas case 11 - 1 = 10.
        EXPECT_EQ(effect->GetComponent<ParticleLayer>()->m_BaseLayer, c.orders[0] - 1);
    }
}

TEST_F(ParticleLayerTest, OutsideAnyCanvasItWarnsAndStacksAboveZero) {
    testsupport::LogCapture log;
    // With no parent there is no canvas to find, so the base falls back to 0 and the orders start
    // at 1.
    engine::GameObject* effect = Make(-1, nullptr);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(Orders(effect), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Can't find the canvas component in the parent object."));
}

TEST_F(ParticleLayerTest, ResetListsTheActiveSystemsDepthFirstAndSortsThemAgain) {
    engine::GameObject* root = engine::GameObject::Create("Fx");
    root->transform()->SetParent(panel->transform());
    const auto addSystem = [](engine::GameObject* go) {
        go->AddComponent<engine::ParticleSystem>();
        return go->AddComponent<engine::ParticleSystemRenderer>();
    };
    // The root carries a system too, to show that the search starts at the object itself.
    engine::ParticleSystemRenderer* own = addSystem(root);
    engine::GameObject* child = engine::GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    engine::GameObject* grandchild = engine::GameObject::Create("Grandchild");
    grandchild->transform()->SetParent(child->transform());
    engine::GameObject* hidden = engine::GameObject::Create("Hidden");
    hidden->transform()->SetParent(root->transform());
    engine::ParticleSystemRenderer* first = addSystem(child);
    engine::ParticleSystemRenderer* second = addSystem(grandchild);
    engine::ParticleSystemRenderer* off = addSystem(hidden);
    hidden->SetActive(false);
    // An order that the layering would not produce here, so finding it unchanged proves that the
    // inactive system was left out.
    off->SetSortingOrder(-7);

    // Awake has already run when AddComponent returns: the base is settled from the canvas
    // although the list is still empty.
    auto* layer = root->AddComponent<ParticleLayer>();
    EXPECT_TRUE(layer->m_Particles.empty());
    EXPECT_EQ(layer->m_BaseLayer, 10);
    layer->Reset();
    ASSERT_EQ(layer->m_Particles.size(), 3u);
    EXPECT_EQ(own->sortingOrder(), 11);
    EXPECT_EQ(first->sortingOrder(), 12);
    EXPECT_EQ(second->sortingOrder(), 13);
    EXPECT_EQ(off->sortingOrder(), -7);
}

} // namespace
} // namespace game
