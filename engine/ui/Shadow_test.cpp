/*
 * Checks the shadow effect at two levels: directly on a hand-made mesh, where vertices and indices
 * can be compared one by one, and through a prefab whose text is rebuilt with and without the
 * effect, where the index count tells whether the shadow is there.
 */
#include "engine/ui/Shadow.h"

#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "engine/ui/UITypes.h"

namespace {

using namespace engine;

TEST(ShadowTest, ACopyOfTheMeshIsDrawnFirstMovedAndTintedAndTheOriginalIsKept) {
    Player player;
    GameObject* go = UIObjects::Create("Label");
    Shadow* shadow = go->AddComponent<Shadow>();
    shadow->SetEffectColor(Color(0.1f, 0.2f, 0.3f, 0.5f));
    shadow->SetEffectDistance({2.0f, -3.0f});
    UIMesh mesh;
    // The green of 0.5 makes tinting visible as a product: 0.5 * 0.2 = 0.1, which differs from
    // simply replacing the colour by the effect's.
    const Color own(1.0f, 0.5f, 1.0f, 1.0f);
    mesh.AddRect({0, 0}, {10, 20}, {0, 0}, {1, 1}, own);
    // Copies, not references, since ModifyMesh changes the mesh's own vectors in place.
    const std::vector<UIMesh::Vertex> before = mesh.vertices();
    const std::vector<uint32_t> indices = mesh.indices();
    shadow->ModifyMesh(mesh);

    const size_t n = before.size();
    // The sizes are asserted first because the loops below index up to twice the old counts.
    ASSERT_EQ(mesh.vertices().size(), 2 * n);
    ASSERT_EQ(mesh.indices().size(), 2 * indices.size());
    for (size_t i = 0; i < n; ++i) {
        const UIMesh::Vertex& copy = mesh.vertices()[i];
        EXPECT_EQ(copy.position, before[i].position + glm::vec3(2.0f, -3.0f, 0.0f));
        EXPECT_EQ(copy.uv, before[i].uv);
        EXPECT_EQ(copy.color, before[i].color * glm::vec4(0.1f, 0.2f, 0.3f, 0.5f));
        // The originals now sit n places further back, unchanged.
        EXPECT_EQ(mesh.vertices()[n + i].position, before[i].position);
        EXPECT_EQ(mesh.vertices()[n + i].color, before[i].color);
    }
    // The copy's triangles come first, then the original's on its own vertices.
    for (size_t i = 0; i < indices.size(); ++i) {
        EXPECT_EQ(mesh.indices()[i], indices[i]);
        EXPECT_EQ(mesh.indices()[indices.size() + i], indices[i] + n);
    }
    // A mesh without vertices must stay empty.
    UIMesh empty;
    shadow->ModifyMesh(empty);
    EXPECT_EQ(empty.vertexCount(), 0u);
}

TEST(ShadowTest, ATemplateSetsItAndTurningItOffRebuildsTheTextWithoutIt) {
    // The type registry is shared state, so it is reset before the types are registered and again
    // at the end, which leaves no registrations for other tests. Registration has to come before
    // the prefab is read, as its components are named by type.
    Seam<TypeRegistry::State>::Reset();
    UITypes::Register();
    Player player;
    const std::string text = R"({"name": "Label", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [200, 60]}},
        {"type": "Text", "fields": {"text": "Undo", "fontSize": 36}},
        {"type": "Shadow", "fields": {"effectColor": "#1F3B5799", "effectDistance": [2, -3]}}]})";
    std::string error;
    auto prefab = Prefab::FromBytes("Label", Bytes(text.begin(), text.end()), error);
    ASSERT_NE(prefab, nullptr) << error;
    GameObject* go = Instantiate(prefab.get());
    ASSERT_NE(go, nullptr);
    Shadow* shadow = go->GetComponent<Shadow>();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->effectDistance(), glm::vec2(2.0f, -3.0f));
    // The colour string is read as red, green, blue, alpha, two hex digits each.
    EXPECT_EQ(shadow->effectColor(), Color::FromBytes(0x1F, 0x3B, 0x57, 0x99));

    Text* label = go->GetComponent<Text>();
    // A quad is two triangles, so 6 indices; the shadow doubles them to 12.
    EXPECT_EQ(label->GetMesh()->indexCount(), 12u) << "the text's quad and its shadow";
    // No explicit rebuild is requested: switching the component off must be enough for the next
    // GetMesh() to drop the copy.
    shadow->SetEnabled(false);
    EXPECT_EQ(label->GetMesh()->indexCount(), 6u);
    Seam<TypeRegistry::State>::Reset();
}

} // namespace
