// The pipeline settings and render textures on the GL path: render scale, MSAA (pipeline and
// render texture), per-camera anti-aliasing, HDR, asynchronous readback of a render texture, and
// warming up the built-in programs.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/render/AsyncGPUReadback.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/testing/RenderTestScenes.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/render/testing/RenderTest.h"

namespace {

using namespace engine;

using testsupport::MakeOrthoCamera;

// A white square turned by 20 degrees: its edges cross pixels at every slant.
void MakeTurnedSquare(const Color& color = Color::white()) {
    GameObject* go = GameObject::Create("Square");
    go->transform()->SetEulerAngles({0, 0, 20});
    go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Quad({2.2f, 2.2f}));
    auto mat = Material::Create("Unlit/Color");
    mat->SetColor(color);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
}

// The distinct grey levels of the red channel.
size_t GreyLevels(const PixelData& p) {
    std::set<uint8_t> levels;
    for (size_t i = 0; i < p.rgba.size(); i += 4)
        levels.insert(p.rgba[i]);
    return levels.size();
}

class RenderPipelineTest : public testsupport::RenderTest {
protected:
    PixelData Screen() {
        PixelData p;
        EXPECT_TRUE(render().ReadScreen(p));
        return p;
    }
};

TEST_F(RenderPipelineTest, WithoutMsaaEdgesAreHardAndWithItTheyBlend) {
    MakeOrthoCamera();
    MakeTurnedSquare();
    player().Step(1.0 / 60.0);
    EXPECT_EQ(GreyLevels(Screen()), 2u);
    ExpectScreenshot("msaa_off");

    render().pipeline().SetMsaaSampleCount(4);
    player().Step(1.0 / 60.0);
    EXPECT_GE(GreyLevels(Screen()), 4u);
    ExpectScreenshot("msaa_on");
}

TEST_F(RenderPipelineTest, CameraThatRefusesMsaaKeepsHardEdges) {
    Camera* cam = MakeOrthoCamera();
    cam->SetAllowMSAA(false);
    MakeTurnedSquare();
    render().pipeline().SetMsaaSampleCount(8);
    player().Step(1.0 / 60.0);
    EXPECT_EQ(GreyLevels(Screen()), 2u);
    // Its own anti-aliasing still smooths the edges.
    cam->SetAntialiasing(AntialiasingMode::FastApproximate);
    player().Step(1.0 / 60.0);
    EXPECT_GT(GreyLevels(Screen()), 2u);
}

TEST_F(RenderPipelineTest, HalfRenderScaleDrawsAtHalfResolutionAndStretches) {
    MakeOrthoCamera();
    MakeTurnedSquare();
    player().Step(1.0 / 60.0);
    const PixelData full = Screen();
    render().pipeline().SetRenderScale(0.5f);
    player().Step(1.0 / 60.0);
    const PixelData half = Screen();
    ASSERT_EQ(half.width, full.width);
    // The stretched edges are softer and sit up to a pixel off.
    const ImageDifference d = ScreenCapture::Compare(half, full, 24);
    EXPECT_GT(d.mismatchedFraction, 0.01);
    EXPECT_LT(d.mismatchedFraction, 0.2);
    EXPECT_GT(GreyLevels(half), 2u);
    ExpectScreenshot("render_scale_half");
    // The middle is the square's either way.
    EXPECT_GT(PixelAt(80, 60).r, 0.95f);
}

TEST_F(RenderPipelineTest, HdrPassDrawsThroughAHalfFloatBufferWithTheSameColours) {
    MakeOrthoCamera();
    MakeTurnedSquare({0.5f, 0.5f, 0.5f, 1});
    render().pipeline().SetSupportsHDR(true);
    player().Step(1.0 / 60.0);
    EXPECT_TRUE(render().lastFrame().passes[0].hdr);
    EXPECT_NEAR(PixelAt(80, 60).r, 0.5f, 0.01f);
}

TEST_F(RenderPipelineTest, RenderTextureReadbackArrivesOnALaterFrameThroughItsCallback) {
    auto rt = std::make_shared<RenderTexture>(64, 48);
    rt->SetAntiAliasing(4);
    MakeOrthoCamera(rt);
    MakeTurnedSquare({0.2f, 0.8f, 0.3f, 1});
    player().Step(1.0 / 60.0);
    int calls = 0;
    auto request = AsyncGPUReadback::Request(rt, [&](AsyncGPUReadbackRequest& r) {
        ++calls;
        EXPECT_TRUE(r.done());
    });
    EXPECT_FALSE(request->done());
    EXPECT_EQ(calls, 0);
    for (int i = 0; i < 5 && !request->done(); ++i)
        player().Step(1.0 / 60.0);
    ASSERT_TRUE(request->done());
    EXPECT_FALSE(request->hasError());
    EXPECT_EQ(calls, 1);
    PixelData pixels{request->width(), request->height(), request->GetData()};
    ASSERT_EQ(pixels.width, 64);
    ASSERT_EQ(pixels.height, 48);
    ASSERT_EQ(pixels.rgba.size(), 64u * 48u * 4u);
    // The texture's middle has the square's colour, its corner the clear colour; the multisampled
    // edges were resolved.
    const uint8_t* mid = &pixels.rgba[(24 * 64 + 32) * 4];
    EXPECT_NEAR(mid[1], 204, 3);
    EXPECT_LT(pixels.rgba[1], 3);
    EXPECT_GT(GreyLevels(pixels), 2u);
    ExpectPixels("render_texture_readback", pixels);
    // Nothing more arrives.
    player().StepFrames(3);
    EXPECT_EQ(calls, 1);
}

// Reads a texture back through the player's frames; empty on error.
std::vector<uint8_t> ReadBack(Player& player, const std::shared_ptr<RenderTexture>& rt) {
    auto request = AsyncGPUReadback::Request(rt);
    // The rasteriser's fence may take a few frames on a busy machine.
    for (int i = 0; i < 60 && !request->done(); ++i)
        player.Step(1.0 / 60.0);
    EXPECT_TRUE(request->done());
    return request->hasError() ? std::vector<uint8_t>{} : request->GetData();
}

TEST_F(RenderPipelineTest, ScaledCopyIntoASingleChannelTextureKeepsTheRedOfTheLastPicture) {
    auto rt = std::make_shared<RenderTexture>(128, 96);
    MakeOrthoCamera(rt);
    MakeTurnedSquare({0.8f, 0.4f, 0.1f, 1});
    player().Step(1.0 / 60.0);
    auto small = std::make_shared<RenderTexture>(32, 32, 0, RenderTextureFormat::R8);
    Graphics::Blit(rt, small);
    const std::vector<uint8_t> pixels = ReadBack(player(), small);
    // One byte a pixel: the square's red in the middle, the black clear colour in the corner.
    ASSERT_EQ(pixels.size(), 32u * 32u);
    EXPECT_NEAR(pixels[16 * 32 + 16], 204, 3);
    EXPECT_EQ(pixels[0], 0);
    // The copy was queued once: the next frames leave the small texture as it is.
    EXPECT_EQ(ReadBack(player(), small), pixels);
}

// A feature that adds a depth-only pass into its own texture for every camera.
class DepthOnlyFeature final : public RenderFeature {
public:
    std::shared_ptr<RenderTexture> texture = std::make_shared<RenderTexture>(64, 48, 32, RenderTextureFormat::Depth);
    int cleanups = 0;
    void AddRenderPasses(const Camera&, const RenderPass& cameraPass, std::vector<RenderPass>& out) override {
        RenderPass pass;
        pass.name = "Depth";
        pass.target = texture;
        pass.viewport = {0, 0, texture->width(), texture->height()};
        pass.clearColor = true;
        pass.clearDepth = true;
        pass.depthOnly = true;
        pass.view = cameraPass.view;
        pass.projection = cameraPass.projection;
        pass.draws.assign(cameraPass.draws.begin(), cameraPass.draws.begin() + static_cast<long>(cameraPass.opaqueCount));
        pass.opaqueCount = pass.draws.size();
        out.push_back(std::move(pass));
        Shader::SetGlobalTexture("_Depth", texture);
    }
    void FrameCleanup() override { ++cleanups; }
};

TEST_F(RenderPipelineTest, FeaturePassesDrawBeforeTheirCameraAndADepthOnlyPassWritesNoColour) {
    MakeOrthoCamera();
    MakeTurnedSquare();
    DepthOnlyFeature feature;
    render().AddFeature(&feature);
    player().Step(1.0 / 60.0);
    const RenderFrame& frame = render().lastFrame();
    ASSERT_EQ(frame.passes.size(), 2u);
    EXPECT_EQ(frame.passes[0].name, "Depth");
    EXPECT_EQ(frame.passes[0].draws.size(), 1u);
    EXPECT_EQ(feature.cleanups, 1);
    EXPECT_EQ(Shader::GetGlobalTexture("_Depth"), feature.texture);
    // The square reached the depth buffer only: the colour stays the clear colour everywhere.
    const std::vector<uint8_t> pixels = ReadBack(player(), feature.texture);
    ASSERT_EQ(pixels.size(), 64u * 48u * 4u);
    EXPECT_EQ(pixels[(24 * 64 + 32) * 4], 0);
    render().RemoveFeature(&feature);
    player().Step(1.0 / 60.0);
    EXPECT_EQ(render().lastFrame().passes.size(), 1u);
}

TEST_F(RenderPipelineTest, PipelineLookupIsNoneWhenThePlayerDrawsWithoutOne) {
    EXPECT_EQ(GraphicsSettings::currentRenderPipeline(), &render().pipeline());
    render().SetPipelineInUse(false);
    EXPECT_EQ(GraphicsSettings::currentRenderPipeline(), nullptr);
    render().pipeline().SetShadowNormalBias(-1.0f);
    EXPECT_EQ(render().pipeline().shadowNormalBias(), 0.0f);
}

TEST_F(RenderPipelineTest, ReadbackOfNoTextureFailsWithoutWaitingForever) {
    auto request = AsyncGPUReadback::Request(nullptr);
    player().StepFrames(2);
    EXPECT_TRUE(request->done());
    EXPECT_TRUE(request->hasError());
    EXPECT_TRUE(request->GetData().empty());
}

TEST(RenderPipelineNoPlayerTest, ReadbackWithoutAPlayerFailsAtOnceWithAnError) {
    testsupport::LogCapture log;
    auto request = AsyncGPUReadback::Request(std::make_shared<RenderTexture>(4, 4));
    EXPECT_TRUE(request->done());
    EXPECT_TRUE(request->hasError());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// Every built-in program compiles and links on the real driver, once: a second warm-up, or a draw
// after it, builds nothing again.
TEST_F(RenderPipelineTest, WarmingUpBuildsEveryBuiltInProgramOnceWithoutAnError) {
    testsupport::LogCapture log;
    EXPECT_EQ(render().WarmUpShaders(), static_cast<int32_t>(Shader::All().size()));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(render().WarmUpShaders(), 0);
}

} // namespace
