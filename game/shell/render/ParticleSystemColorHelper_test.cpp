/*
 * Checks the tint helper against real renderers under one root object, reading the result back
 * from each renderer's property block. The cases cover which property is chosen, which renderers
 * are skipped, the single search made by Init, and a colour set before Init. Children must be
 * created before Init to be found.
 */
#include "game/shell/render/ParticleSystemColorHelper.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

namespace game {
namespace {

class ParticleSystemColorHelperTest : public ::testing::Test {
protected:
    ParticleSystemColorHelperTest() : root(engine::GameObject::Create("Effect")) {}
    engine::ParticleSystemRenderer* Child(const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name, root->transform());
        return go->AddComponent<engine::ParticleSystemRenderer>();
    }
    // Gives clear when the block lacks the property, so a missing write cannot pass for one of the
    // opaque colours the tests expect.
    static engine::Color BlockColor(const engine::ParticleSystemRenderer* r, const std::string& property) {
        engine::MaterialPropertyBlock block;
        r->GetPropertyBlock(block);
        return block.HasProperty(property) ? block.GetColor(property) : engine::Color::clear();
    }

    engine::Player player;
    engine::GameObject* root;
};

TEST_F(ParticleSystemColorHelperTest, TintColorWinsOverColourAndTheSharedMaterialStays) {
    engine::ParticleSystemRenderer* both = Child("both");
    auto shared = engine::Material::Create("Particles/Unlit", "Sparks");
    shared->SetColor("_TintColor", engine::Color::white());
    both->SetSharedMaterial(shared);
    // Keeps the material the renderer comes with, so the tint has to fall back to "_Color" here.
    engine::ParticleSystemRenderer* plain = Child("plain");
    engine::ParticleSystemRenderer* hidden = Child("hidden");
    // Deactivates the object, not the renderer: UpdateAlpha tests only the renderer's own enabled
    // flag, so this one is still tinted.
    hidden->gameObject()->SetActive(false);

    auto* helper = root->AddComponent<ParticleSystemColorHelper>();
    helper->Init();
    const engine::Color nut{0.9f, 0.3f, 0.2f, 1.0f};
    helper->SetColor(nut);

    EXPECT_EQ(BlockColor(both, "_TintColor"), nut);
    EXPECT_FALSE([&] {
        engine::MaterialPropertyBlock b;
        both->GetPropertyBlock(b);
        return b.HasProperty("_Color");
    }()) << "only the tint colour is set where both exist";
    // The white set before must remain, since the colour may go only into the block and other
    // users of the material would change with it.
    EXPECT_EQ(shared->GetColor("_TintColor"), engine::Color::white());
    EXPECT_EQ(BlockColor(plain, "_Color"), nut);
    EXPECT_EQ(BlockColor(hidden, "_Color"), nut) << "inactive renderers are found too";
}

TEST_F(ParticleSystemColorHelperTest, SkipsDisabledGoneAndMateriallessRenderers) {
    engine::ParticleSystemRenderer* disabled = Child("disabled");
    disabled->SetEnabled(false);
    engine::ParticleSystemRenderer* bare = Child("bare");
    // With an empty material list there is no shared material to ask for a property, so the loop
    // moves on before it touches a block.
    bare->SetSharedMaterials({});
    engine::ParticleSystemRenderer* gone = Child("gone");
    auto* helper = root->AddComponent<ParticleSystemColorHelper>();
    helper->Init();
    // Destroyed after Init, so the helper still holds an entry for it and SetColor must get past
    // the dead reference.
    engine::DestroyImmediate(gone->gameObject());
    helper->SetColor(engine::Color::red());
    EXPECT_FALSE(disabled->HasPropertyBlock());
    EXPECT_FALSE(bare->HasPropertyBlock());
}

TEST_F(ParticleSystemColorHelperTest, InitFindsRenderersOnceAndEnablingReapplies) {
    engine::ParticleSystemRenderer* first = Child("first");
    auto* helper = root->AddComponent<ParticleSystemColorHelper>();
    helper->Init();
    // Created between the two Init calls: the second returns early because the list is no longer
    // empty, so this renderer stays untinted.
    engine::ParticleSystemRenderer* later = Child("later");
    helper->Init();
    helper->SetColor(engine::Color::blue());
    EXPECT_EQ(BlockColor(first, "_Color"), engine::Color::blue());
    EXPECT_FALSE(later->HasPropertyBlock());
    // Wipes the tint so that the blue seen at the end can only come from OnEnable, which runs when
    // the component is switched off and on again.
    first->SetPropertyBlock(engine::MaterialPropertyBlock{});
    helper->SetEnabled(false);
    helper->SetEnabled(true);
    EXPECT_EQ(BlockColor(first, "_Color"), engine::Color::blue());
}

TEST_F(ParticleSystemColorHelperTest, NothingHappensBeforeInit) {
    engine::ParticleSystemRenderer* r = Child("r");
    auto* helper = root->AddComponent<ParticleSystemColorHelper>();
    // The renderer list is still empty, so the colour reaches the field but no block.
    helper->SetColor(engine::Color::red());
    EXPECT_FALSE(r->HasPropertyBlock());
    EXPECT_EQ(helper->color(), engine::Color::red());
}

} // namespace
} // namespace game
