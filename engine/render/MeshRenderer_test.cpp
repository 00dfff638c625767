/*
 * Checks mesh drawing in two ways. The screenshot tests build a small scene, step the player one
 * frame and then look at pixels or compare the whole picture. The null tests need no pixels: one
 * steps a player and inspects the passes and draws recorded in the last frame, the other looks at
 * the procedural meshes directly. Scenes are built before the step, because the checks read the
 * frame it produces.
 */
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/NullBackend.h"
#include "engine/render/testing/RenderTest.h"

namespace {

using namespace engine;

// Clears to a fixed dark blue, so a pixel that no mesh covers has a known value to test against.
GameObject* MakeCamera(const glm::vec3& position, bool ortho = false) {
    GameObject* go = GameObject::Create("Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition(position);
    auto* cam = go->AddComponent<Camera>();
    cam->SetOrthographic(ortho);
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    cam->SetBackgroundColor({0.1f, 0.1f, 0.2f, 1});
    return go;
}

// Each object gets a material of its own, so setting its colour leaves the other objects alone.
// The mesh goes in through the MeshFilter, where MeshRenderer looks for it.
GameObject* MakeMesh(const std::string& name, std::shared_ptr<Mesh> mesh, const std::string& shader,
                     const Color& color, const glm::vec3& position) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto mat = Material::Create(shader);
    mat->SetColor(color);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
    return go;
}

class MeshRendererScreenshotTest : public testsupport::RenderTest {};

TEST_F(MeshRendererScreenshotTest, LitBoxThroughPerspectiveCamera) {
    MakeCamera({0, 0, -4});
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({40, 30, 0});
    sun->AddComponent<Light>();
    GameObject* box = MakeMesh("Box", Mesh::Box(), "Lit", {0.9f, 0.5f, 0.2f, 1}, {0, 0, 0});
    box->transform()->SetEulerAngles({25, 35, 0});
    player().Step(1.0 / 60.0);
    ExpectScreenshot("lit_box_perspective");
    // Lit faces differ in brightness; the background stays the clear colour.
    const Color corner = PixelAt(2, 2);
    EXPECT_NEAR(corner.b, 0.2f, 0.02f);
}

TEST_F(MeshRendererScreenshotTest, NearerMeshHidesFartherOneWhateverTheDrawOrder) {
    MakeCamera({0, 0, -5});
    // The red quad is nearer but registered last; the green one is farther and bigger.
    MakeMesh("Far", Mesh::Quad({3, 3}), "Unlit/Color", Color::green(), {0, 0, 2});
    MakeMesh("Near", Mesh::Quad({1, 1}), "Unlit/Color", Color::red(), {0, 0, 0});
    player().Step(1.0 / 60.0);
    const Color centre = PixelAt(80, 60);
    EXPECT_GT(centre.r, 0.9f);
    EXPECT_LT(centre.g, 0.1f);
    // From z -5 the near quad reaches 0.5 / 5 = 0.1 sideways per unit of depth and the far one 1.5
    // / 7, about 0.21. The pixel 18 to the side has to fall between the two, where only green is
    // visible.
    const Color side = PixelAt(80 + 18, 60);
    EXPECT_GT(side.g, 0.9f);
    ExpectScreenshot("depth_order");
}

TEST_F(MeshRendererScreenshotTest, CamerasDrawByDepthAndViewport) {
    GameObject* back = MakeCamera({0, 0, -5});
    back->GetComponent<Camera>()->SetDepth(0);
    GameObject* inset = MakeCamera({0, 0, -5});
    auto* cam = inset->GetComponent<Camera>();
    cam->SetDepth(1);
    // The rect is in fractions of the screen, here the half beyond the middle on both axes. Pixel
    // (150, 110) is inside it and (10, 10) outside. The scene has no meshes, so both pixels show a
    // clear colour.
    cam->SetRect({0.5f, 0.5f, 0.5f, 0.5f});
    cam->SetBackgroundColor(Color::white());
    player().Step(1.0 / 60.0);
    EXPECT_GT(PixelAt(150, 110).r, 0.95f); // the inset, drawn last
    EXPECT_LT(PixelAt(10, 10).r, 0.2f);    // the first camera's clear colour
}

// The null backend keeps what would be drawn.
TEST(MeshRendererNullTest, CullingMaskAndMaterialsDecideTheDraws) {
    Screen::SetSize(100, 100);
    Player player;
    GameObject* camGo = GameObject::Create("Camera");
    camGo->transform()->SetPosition({0, 0, -5});
    auto* cam = camGo->AddComponent<Camera>();
    // Only the bit of layer 0 is set. The object moved to layer 5 would need bit 1 << 5 and so
    // gives no draw.
    cam->SetCullingMask(1 << 0);
    GameObject* a = MakeMesh("Seen", Mesh::Box(), "Unlit/Color", Color::red(), {0, 0, 0});
    // Replaces the single material from MakeMesh with two, so the one box yields two draws.
    a->GetComponent<MeshRenderer>()->SetSharedMaterials(
        {Material::Create("Lit"), Material::Create("UI/Default")});
    GameObject* b = MakeMesh("Hidden", Mesh::Box(), "Unlit/Color", Color::red(), {0, 0, 0});
    b->SetLayer(5);
    player.Step(1.0 / 60.0);
    const RenderFrame& f = player.System<RenderSystem>().lastFrame();
    ASSERT_EQ(f.passes.size(), 1u);
    // Has to stop the test on a mismatch, because the lines below index the draws.
    ASSERT_EQ(f.passes[0].draws.size(), 2u);
    // Of the two draws only the Lit one counts as opaque; the UI/Default one comes after it.
    EXPECT_EQ(f.passes[0].opaqueCount, 1u);
    EXPECT_EQ(f.passes[0].draws[0].objectName, "Seen");
    EXPECT_EQ(f.passes[0].draws[1].material->shader().name(), "UI/Default");
    // The screen size set above is not part of the player, so it is put back for tests that run
    // later in this process.
    engine::Seam<Screen::State>::Reset();
}

TEST(MeshRendererNullTest, ProceduralMeshesAreClosedAndBounded) {
    struct Case {
        std::shared_ptr<Mesh> mesh;
        glm::vec3 extents;
    };
    // Extents are half sizes, so a box 2 wide gives 1. The hexagon has corners on the x axis and
    // flat sides towards z, which gives 0.5 * cos(30 degrees) = 0.433 there.
    const Case cases[] = {
        {Mesh::Box({2, 1, 1}), {1, 0.5f, 0.5f}},
        {Mesh::Cylinder(0.5f, 2.0f), {0.5f, 1.0f, 0.5f}},
        {Mesh::HexPrism(0.5f, 0.2f, 0.3f), {0.5f, 0.15f, 0.433f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mesh->name());
        EXPECT_EQ(c.mesh->indexCount() % 3, 0u);
        EXPECT_GT(c.mesh->indexCount(), 0u);
        EXPECT_EQ(c.mesh->normals.size(), c.mesh->vertices.size());
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(c.mesh->bounds().extents[i], c.extents[i], 0.02f);
    }
    // The hole: no vertex of the prism's caps lies inside the inner radius.
    const auto nut = Mesh::HexPrism(0.5f, 0.2f, 0.3f);
    // The hole runs along y, so the distance from the axis is taken from x and z alone.
    for (const glm::vec3& v : nut->vertices)
        EXPECT_GE(glm::length(glm::vec2(v.x, v.z)), 0.2f - 1e-4f);
}

} // namespace
