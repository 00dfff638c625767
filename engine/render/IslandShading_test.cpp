// The island shader on the GL path, driven through per-renderer property blocks: grey above a world
// height, the centre sweep, emission; and bloom from a post-processing volume under HDR.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Volume.h"
#include "engine/render/testing/RenderTest.h"
#include "engine/render/testing/RenderTestScenes.h"

namespace {

using namespace engine;

MeshRenderer* MakeIslandPiece(const std::shared_ptr<Mesh>& mesh, const glm::vec3& position, const Color& color) {
    GameObject* go = GameObject::Create("Piece");
    go->transform()->SetPosition(position);
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto mat = Material::Create("Custom/Island");
    mat->SetColor(color);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(mat);
    return r;
}

void SetGrey(MeshRenderer* r, float enable, float value, float center = 0.0f, float distance = 0.0f) {
    MaterialPropertyBlock block;
    r->GetPropertyBlock(block);
    block.SetFloat("_InstanceEnable", enable);
    block.SetFloat("_InstanceValue", value);
    block.SetFloat("_Center", center);
    block.SetFloat("_normalizedDistance", distance);
    r->SetPropertyBlock(block);
}

bool IsGrey(const Color& c) {
    return std::abs(c.r - c.g) < 0.06f && std::abs(c.g - c.b) < 0.12f && c.r > 0.2f;
}

class IslandShadingTest : public testsupport::RenderTest {
protected:
    void SetUp() override {
        testsupport::RenderTest::SetUp();
        RenderSettings::SetAmbientLight(Color::white());
        testsupport::MakeOrthoCamera();
    }
    void TearDown() override {
        RenderSettings::SetAmbientLight({0.2f, 0.2f, 0.2f, 1.0f});
        testsupport::RenderTest::TearDown();
    }
    void Frame() { player().Step(1.0 / 60.0); }
};

TEST_F(IslandShadingTest, GreyAboveTheWorldHeightOnlyWhereTheBlockSwitchesItOn) {
    const Color red{0.9f, 0.2f, 0.1f, 1.0f};
    MeshRenderer* left = MakeIslandPiece(Mesh::Quad({1.5f, 3.6f}), {-1, 0, 0}, red);
    MakeIslandPiece(Mesh::Quad({1.5f, 3.6f}), {1, 0, 0}, red);
    SetGrey(left, 1.0f, 0.0f);
    Frame();
    // Left piece: coloured below y = 0 (pixel row 60), grey above; the right piece has no block.
    EXPECT_GT(PixelAt(50, 20).r, 0.8f);
    EXPECT_LT(PixelAt(50, 20).g, 0.3f);
    EXPECT_TRUE(IsGrey(PixelAt(50, 100)));
    EXPECT_GT(PixelAt(110, 100).r, 0.8f);
    EXPECT_LT(PixelAt(110, 100).g, 0.3f);
    // The boundary follows the value: at y = 1 the row 80 is coloured again.
    SetGrey(left, 1.0f, 1.0f);
    Frame();
    EXPECT_GT(PixelAt(50, 80).r, 0.8f);
    EXPECT_TRUE(IsGrey(PixelAt(50, 110)));
    SetGrey(left, 0.0f, 1.0f);
    Frame();
    EXPECT_LT(PixelAt(50, 110).g, 0.3f);
}

TEST_F(IslandShadingTest, CentreModeColoursOutToTheDistanceFromTheObjectsOwnCentre) {
    // A flat disc in its own XZ plane, turned to face the camera, off the world's centre.
    MeshRenderer* disc = MakeIslandPiece(Mesh::Prism(32, 1.8f, 0.1f), {0.2f, 0, 0}, {0.2f, 0.7f, 0.3f, 1});
    disc->transform()->SetEulerAngles({-90, 0, 0});
    struct Case {
        float distance;
        bool centreGrey;
        bool edgeGrey;
    };
    for (const Case& c : {Case{0.0f, true, true}, Case{1.0f, false, true}, Case{4.6f, false, false}}) {
        SetGrey(disc, 1.0f, 0.64f, 1.0f, c.distance);
        Frame();
        // Centre at pixel (86, 60); 1.5 units out is 45 pixels to the right.
        EXPECT_EQ(IsGrey(PixelAt(86, 60)), c.centreGrey) << c.distance;
        EXPECT_EQ(IsGrey(PixelAt(131, 60)), c.edgeGrey) << c.distance;
        if (!c.centreGrey) {
            EXPECT_GT(PixelAt(86, 60).g, 0.6f) << c.distance;
        }
    }
}

TEST_F(IslandShadingTest, BloomSpreadsBrightLightOnlyUnderHdrWithAVolume) {
    MeshRenderer* lamp = MakeIslandPiece(Mesh::Quad({0.4f, 0.4f}), {0, 0, 0}, {1, 0.8f, 0.4f, 1});
    auto glow = lamp->material();
    glow->SetColor("_EmissionColor", Color{3.0f, 2.4f, 1.2f, 1.0f});
    const auto besideLamp = [this] { return PixelAt(80 + 12, 60).r; };
    render().pipeline().SetSupportsHDR(true);
    Frame();
    EXPECT_LT(besideLamp(), 0.02f);

    GameObject* go = GameObject::Create("Post");
    auto* volume = go->AddComponent<Volume>();
    volume->profile().bloom = Bloom{true, 1.5f, 1.0f, 0.7f};
    Frame();
    const float bloomed = besideLamp();
    EXPECT_GT(bloomed, 0.1f);
    EXPECT_FLOAT_EQ(render().lastFrame().passes[0].bloomIntensity, 1.5f);

    volume->weight = 0.5f;
    Frame();
    EXPECT_FLOAT_EQ(render().lastFrame().passes[0].bloomIntensity, 0.75f);
    EXPECT_LT(besideLamp(), bloomed);
    EXPECT_GT(besideLamp(), 0.02f);

    // Without HDR nothing blooms; nor with the volume switched off.
    render().pipeline().SetSupportsHDR(false);
    Frame();
    EXPECT_LT(besideLamp(), 0.02f);
    EXPECT_FLOAT_EQ(render().lastFrame().passes[0].bloomIntensity, 0.0f);
    render().pipeline().SetSupportsHDR(true);
    volume->SetEnabled(false);
    Frame();
    EXPECT_LT(besideLamp(), 0.02f);
    EXPECT_TRUE(Volume::enabledVolumes().empty());
}

} // namespace
