/*
 * Runs the camera manager against a real player and render system and reads the results from the
 * cameras, the pipeline and the shared render texture. The fixture fixes the screen at 1080 x
 * 2340, so scaled sizes can be worked out by hand, and resets the global managers around each test
 * because they outlive a single one. Besides the two switches, the tests cover a missing pipeline,
 * the depth feature that takes its size from the island scale, and the table of device scales.
 */
#include <gtest/gtest.h>

#include "engine/core/Seam.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "game/framework/core/GameManager.h"
#include "game/framework/ui/ScreenAdapter.h"
#include "game/shell/render/AppleModelScaleConst.h"
#include "game/shell/render/CameraRenderMgr.h"
#include "game/shell/render/CustomDepthFeature.h"
#include "game/shell/render/FrameRateAdapter.h"

namespace game {
namespace {

class CameraRenderMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine's screen and the game's adapter are set to the same size; the manager
        // computes texture sizes from the adapter.
        engine::Screen::SetSize(1080, 2340);
        engine::Seam<ScreenAdapter::State>::Get().adapter = std::make_unique<ScreenAdapter>(
            ScreenAdapter::ScreenMetrics{1080.0f, 2340.0f, 160.0f, {0.0f, 0.0f, 1080.0f, 2340.0f}});
        // Cleared before the managers are reset, so that no preference left by an earlier test can
        // reach this one.
        engine::PlayerPrefs::DeleteAll();
        FrameRateAdapter::Reset();
        CameraRenderMgr::Reset();
        // Shared with the manager, which resizes this same object in place, so the tests can read
        // the new size here.
        rt = std::make_shared<engine::RenderTexture>(1080, 2340);
        mgr().Initialize(MakeCamera("Main"), MakeCamera("Game"), MakeCamera("Island"), rt);
    }
    void TearDown() override {
        // The manager goes first, while the player member still exists: its detector unregisters
        // the frame hook only if there is a current player.
        CameraRenderMgr::Reset();
        FrameRateAdapter::Reset();
        engine::Seam<ScreenAdapter::State>::Reset();
        engine::Seam<engine::Screen::State>::Reset();
    }
    static engine::Camera* MakeCamera(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::Camera>();
    }
    static CameraRenderMgr& mgr() { return CameraRenderMgr::Instance(); }
    static engine::RenderPipelineAsset& pipeline() { return *engine::GraphicsSettings::currentRenderPipeline(); }

    engine::Player player;
    std::shared_ptr<engine::RenderTexture> rt;
};

// Takes the island through its three levels, then goes back to the puzzle twice. The player is not
// stepped here, so no readback of the change detector can alter the frame rate being checked.
TEST_F(CameraRenderMgrTest, EachSwitchAppliesItsModesWholeQualitySet) {
    struct Case {
        MSAALevel island;
        float scale;
        bool fxaa;
        int32_t frameRate;
    };
    const Case cases[] = {
        {MSAALevel::Low, 0.8f, false, 30},
        {MSAALevel::Mid, 0.9f, true, 60},
        {MSAALevel::High, 0.96f, true, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.island));
        FrameRateAdapter::SetIslandMSAAData(c.island);
        // Starts from a value other than the expected 1, so the check below shows that the switch
        // wrote it.
        pipeline().SetMsaaSampleCount(4);
        mgr().ActiveIslandCamera();
        EXPECT_TRUE(mgr().IslandCamera()->gameObject()->activeSelf());
        EXPECT_FALSE(mgr().GameCamera()->gameObject()->activeSelf());
        // The same truncation as in the manager: Low gives 864 x 1872, and High gives 1036 x 2246
        // from 1036.8 x 2246.4.
        EXPECT_EQ(rt->width(), static_cast<int32_t>(1080 * c.scale));
        EXPECT_EQ(rt->height(), static_cast<int32_t>(2340 * c.scale));
        EXPECT_FLOAT_EQ(mgr().RTSize(), c.scale);
        EXPECT_FLOAT_EQ(pipeline().renderScale(), c.scale);
        EXPECT_EQ(pipeline().msaaSampleCount(), 1);
        EXPECT_EQ(mgr().IslandCamera()->antialiasing() == engine::AntialiasingMode::FastApproximate, c.fxaa);
        EXPECT_EQ(GameManager::Instance()->TargetFrameRate(), c.frameRate);
        EXPECT_TRUE(pipeline().supportsCameraOpaqueTexture());
        EXPECT_FLOAT_EQ(pipeline().shadowNormalBias(), 0.0f);
    }
    // Back to the puzzle: 95 % (1080 x 2340 gives 1026 x 2223), FXAA unless its level is Low.
    for (const MSAALevel level : {MSAALevel::High, MSAALevel::Low}) {
        FrameRateAdapter::SetCoreplayMSAAData(level);
        mgr().ActiveGameCamera();
        EXPECT_TRUE(mgr().GameCamera()->gameObject()->activeSelf());
        EXPECT_FALSE(mgr().IslandCamera()->gameObject()->activeSelf());
        EXPECT_EQ(rt->width(), 1026);
        EXPECT_EQ(rt->height(), 2223);
        EXPECT_FLOAT_EQ(pipeline().renderScale(), 0.95f);
        EXPECT_EQ(mgr().GameCamera()->antialiasing() == engine::AntialiasingMode::FastApproximate,
                  level != MSAALevel::Low);
        EXPECT_FALSE(pipeline().supportsCameraOpaqueTexture());
        EXPECT_FLOAT_EQ(pipeline().shadowNormalBias(), 0.2f);
        // Goes back to the island so that the next round has a real change to undo in the opaque
        // texture, shadow bias and scale.
        mgr().ActiveIslandCamera();
    }
}

TEST_F(CameraRenderMgrTest, InitializeTurnsOffTheGameCamerasDepthTexture) {
    EXPECT_FALSE(mgr().GameCamera()->requiresDepthTexture());
    // The island camera is the control: it keeps its depth texture, so the game camera's false
    // comes from Initialize and is not the default.
    EXPECT_TRUE(mgr().IslandCamera()->requiresDepthTexture());
}

TEST_F(CameraRenderMgrTest, WithoutAPipelineEachSettingIsSkippedWithItsLineAndHdrSilently) {
    engine::RenderSystem::Current()->SetPipelineInUse(false);
    testsupport::LogCapture log;
    mgr().ActiveGameCamera();
    mgr().ChangeHDR(true);
    EXPECT_TRUE(log.Contains("SetRender failed"));
    EXPECT_TRUE(log.Contains("RenderScale change failed"));
    EXPECT_TRUE(log.Contains("MSAA change failed"));
    // One line each from the render scale, the multisampling and SetRender. A fourth would mean
    // that ChangeHDR had logged too.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    // The render texture does not need the pipeline.
    EXPECT_EQ(rt->width(), 1026);
    // Read from the render system itself, because with the pipeline out of use the graphics
    // settings hand out none.
    EXPECT_FALSE(engine::RenderSystem::Current()->pipeline().supportsHDR());
}

TEST_F(CameraRenderMgrTest, TheIslandDepthTextureFollowsTheIslandScaleEachFrame) {
    // One opaque cube gives each depth pass exactly one draw to count.
    engine::GameObject* cube = engine::GameObject::Create("Cube");
    cube->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Quad({1.0f, 1.0f}));
    cube->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Unlit/Color"));
    CustomDepthFeature feature;
    feature.Create();
    engine::RenderSystem::Current()->AddFeature(&feature);
    FrameRateAdapter::SetIslandMSAAData(MSAALevel::Mid);
    // Must come before the step: it sets the scale that the depth texture is sized by, here 0.9
    // for Mid, so 972 x 2106.
    mgr().ActiveIslandCamera();
    player.Step(1.0 / 60.0);
    const auto& depth = feature.pass()->texture();
    ASSERT_TRUE(depth);
    EXPECT_EQ(depth->width(), static_cast<int32_t>(1080 * 0.9f));
    EXPECT_EQ(depth->height(), static_cast<int32_t>(2340 * 0.9f));
    EXPECT_EQ(depth->name(), "_CustomDepthTexture");
    // Each camera's depth pass comes before its own and holds its opaque draws only.
    const engine::RenderFrame& frame = engine::RenderSystem::Current()->lastFrame();
    size_t depthPasses = 0;
    for (const engine::RenderPass& pass : frame.passes) {
        if (!pass.depthOnly) continue;
        ++depthPasses;
        EXPECT_EQ(pass.draws.size(), 1u);
    }
    // Two passes, for the main and the island camera; the switch above turned the game camera off.
    EXPECT_EQ(depthPasses, 2u);
    // The frame's texture is let go from the global slot once the frame is drawn.
    EXPECT_EQ(engine::Shader::GetGlobalTexture("_CustomDepthTexture"), nullptr);
    // A layer the mask leaves out is not drawn.
    feature.settings.layerMask = 1 << 5;
    // Create runs again after the settings change, before the next frame is drawn. The mask now
    // holds layer 5 alone, and the cube was never put on that layer.
    feature.Create();
    player.Step(1.0 / 60.0);
    for (const engine::RenderPass& pass : engine::RenderSystem::Current()->lastFrame().passes) {
        if (pass.depthOnly) {
            EXPECT_TRUE(pass.draws.empty());
        }
    }
    // The render system was given the address of a local, so it has to be removed before the test
    // returns.
    engine::RenderSystem::Current()->RemoveFeature(&feature);
}

// Zero marks a model that is not in the table. The size check catches entries lost or added by
// accident, and must be changed along with the table.
TEST(AppleModelScaleConstTest, KnownModelsHaveTheirScaleAndUnknownOnesZero) {
    EXPECT_EQ(AppleModelScaleConst::Dic_Apple_Model_Scale_Dic().size(), 117u);
    EXPECT_FLOAT_EQ(AppleModelScaleConst::ScaleOf("iPhone10,2"), 2.61f);
    EXPECT_FLOAT_EQ(AppleModelScaleConst::ScaleOf("iPhone14,4"), 2.88f);
    EXPECT_FLOAT_EQ(AppleModelScaleConst::ScaleOf("iPhone17,5"), 3.0f);
    EXPECT_FLOAT_EQ(AppleModelScaleConst::ScaleOf("iPhone12,1"), 2.0f);
    EXPECT_FLOAT_EQ(AppleModelScaleConst::ScaleOf("iPad16,6"), 2.0f);
    EXPECT_FLOAT_EQ(AppleModelScaleConst::ScaleOf("iPhone99,1"), 0.0f);
}

} // namespace
} // namespace game
