/*
 * Switches the picture between puzzle and island by turning cameras on and off and writing the
 * mode's quality values to the render pipeline, the shared render texture and the mode's camera.
 * Initialize comes first, since the switches work on the cameras and texture it stores. A null
 * camera, a null texture or a missing pipeline turns the step that needs it into a no-op, logged
 * by the pipeline setters other than the HDR one. The change detector is started by the switch to
 * the puzzle and stopped by the switch to the island, because both it and the island settings
 * write the target frame rate.
 */
#include "game/shell/render/CameraRenderMgr.h"

#include "engine/core/SeamImpl.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/GameManager.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/ui/ScreenAdapter.h"
#include "game/shell/render/CurrentScreen.h"
#include "game/shell/render/FrameRateAdapter.h"

namespace game {

namespace {

void SetActive(engine::Camera* InCamera, bool InActive) {
    if (InCamera != nullptr) InCamera->gameObject()->SetActive(InActive);
}

} // namespace

CameraRenderMgr& CameraRenderMgr::Instance() {
    return engine::Seam<CameraRenderMgr>::Get();
}

void CameraRenderMgr::Reset() {
    engine::Seam<CameraRenderMgr>::Reset();
}

CameraRenderMgr::~CameraRenderMgr() {
    // The change detector's frame hook belongs to the run that made this manager.
    coreplayChangeDetector.StopUpdate();
}

void CameraRenderMgr::Initialize(engine::Camera* InMainCamera, engine::Camera* InGameCamera,
                                 engine::Camera* InIslandCamera, std::shared_ptr<engine::RenderTexture> InRenderTexture) {
    m_MainCamera = engine::Ref<engine::Camera>(InMainCamera);
    m_GameCamera = engine::Ref<engine::Camera>(InGameCamera);
    m_IslandCamera = engine::Ref<engine::Camera>(InIslandCamera);
    m_RenderTexture = std::move(InRenderTexture);
    if (engine::Camera* game = m_GameCamera.Get()) game->SetRequiresDepthTexture(false);
    // Takes the member, as the parameter was emptied by the move above. A null texture makes the
    // detector watch the screen instead.
    coreplayChangeDetector.Init(m_RenderTexture);
}

void CameraRenderMgr::ActiveGameCamera() {
    // The main camera clears the screen again once no island is drawn beneath it.
    if (engine::Camera* main = m_MainCamera.Get(); main != nullptr && hasMainClear_) main->SetClearFlags(mainClear_);
    SetActive(m_GameCamera.Get(), true);
    SetActive(m_IslandCamera.Get(), false);
    SetCoreplayPerformance();
    SetRender(false);
    coreplayChangeDetector.StartUpdate();
}

void CameraRenderMgr::ActiveIslandCamera() {
    coreplayChangeDetector.StopUpdate();
    SetActive(m_IslandCamera.Get(), true);
    // A puzzle drawn by the main camera keeps that camera for the UI over the island.
    if (m_GameCamera.Get() != m_MainCamera.Get()) SetActive(m_GameCamera.Get(), false);
    // The UI over the island keeps what the island camera drew beneath it.
    if (engine::Camera* main = m_MainCamera.Get(); main != nullptr && m_IslandCamera) {
        // Saved on the first switch only: a second switch to the island in a row would otherwise
        // store Depth as the camera's own clearing, and the puzzle would get that back.
        if (!hasMainClear_) mainClear_ = main->clearFlags();
        hasMainClear_ = true;
        main->SetClearFlags(engine::CameraClearFlags::Depth);
    }
    SetIslandPerformance();
    SetRender(true);
}

// Sets no frame rate: while the puzzle is shown, the change detector chooses it from whether the
// picture moves.
void CameraRenderMgr::SetCoreplayPerformance() {
    ChangeRTSize(COREPLAY_RENDER_SCALE);
    ChangeRenderScale(COREPLAY_RENDER_SCALE);
    ChangeMsaa(1);
    ChangeCameraMSAA(m_GameCamera.Get(), FrameRateAdapter::CoreplayMSAAData() != MSAALevel::Low);
}

void CameraRenderMgr::SetIslandPerformance() {
    ChangeMsaa(1);
    const MSAALevel level = FrameRateAdapter::IslandMSAAData();
    // Low gives 0.8, Mid 0.9 and any other level 0.96. The value is kept in a public member, so it
    // tells the scale last chosen for the island.
    ISLAND_RENDER_SCALE = level == MSAALevel::Low ? 0.8f : level == MSAALevel::Mid ? 0.9f : 0.96f;
    GameManager::Instance()->UpdateTargetFrameRate(level == MSAALevel::Low ? 30 : 60);
    ChangeRTSize(ISLAND_RENDER_SCALE);
    ChangeRenderScale(ISLAND_RENDER_SCALE);
    ChangeCameraMSAA(m_IslandCamera.Get(), level != MSAALevel::Low);
}

// Applies the quality values again without switching: active cameras, clear flags, the opaque
// texture, the shadow bias and the change detector stay as they are.
void CameraRenderMgr::ForceSetPerformance() {
    if (CurrentScreen::IsGamePanel())
        SetCoreplayPerformance();
    else
        SetIslandPerformance();
}

void CameraRenderMgr::SetRender(bool InIsIsland) {
    engine::RenderPipelineAsset* pipeline = engine::GraphicsSettings::currentRenderPipeline();
    if (pipeline == nullptr) {
        LogUtil::LogError("SetRender failed", LogModule::UtilModule);
        return;
    }
    pipeline->SetSupportsCameraOpaqueTexture(InIsIsland);
    pipeline->SetShadowNormalBias(InIsIsland ? 0.0f : COREPLAY_SHADOW_NORMAL_BIAS);
}

void CameraRenderMgr::ChangeRTSize(float InScale) {
    // Recorded before the null check, so RTSize() reports the wanted scale even when there is no
    // texture to resize. On a 1080 x 2340 screen, 0.96 gives 1036.8 x 2246.4, cut to 1036 x 2246.
    rtSize_ = InScale;
    if (!m_RenderTexture) return;
    const ScreenAdapter& screen = ScreenAdapter::Instance();
    // Truncated toward zero to whole pixels; the texture is remade at its new size.
    m_RenderTexture->SetSize(static_cast<int32_t>(screen.ScreenWidth * InScale),
                             static_cast<int32_t>(screen.ScreenHeight * InScale));
}

void CameraRenderMgr::ChangeRenderScale(float InScale) {
    engine::RenderPipelineAsset* pipeline = engine::GraphicsSettings::currentRenderPipeline();
    if (pipeline == nullptr) {
        LogUtil::LogError("RenderScale change failed", LogModule::UtilModule);
        return;
    }
    pipeline->SetRenderScale(InScale);
}

void CameraRenderMgr::ChangeMsaa(int32_t InSample) {
    engine::RenderPipelineAsset* pipeline = engine::GraphicsSettings::currentRenderPipeline();
    if (pipeline == nullptr) {
        LogUtil::LogError("MSAA change failed", LogModule::UtilModule);
        return;
    }
    pipeline->SetMsaaSampleCount(InSample);
}

void CameraRenderMgr::ChangeCameraMSAA(engine::Camera* InCamera, bool InIsFXAA) {
    if (InCamera == nullptr) return;
    const auto mode = InIsFXAA ? engine::AntialiasingMode::FastApproximate : engine::AntialiasingMode::None;
    // Writes only on a difference, so applying the same mode again does not touch the camera.
    if (InCamera->antialiasing() != mode) InCamera->SetAntialiasing(mode);
}

void CameraRenderMgr::ChangeHDR(bool InOn) {
    if (engine::RenderPipelineAsset* pipeline = engine::GraphicsSettings::currentRenderPipeline())
        pipeline->SetSupportsHDR(InOn);
}

void CameraRenderMgr::UpdateVolume() {
    // The renderer has no post-processing volumes whose stack could be stale; nothing to refresh.
}

void CameraRenderMgr::ZoomIslandCamera(float InCameraSize, const engine::AnimationCurve& InCurve, bool InIsAni,
                                       float InTime) {
    engine::Camera* camera = m_IslandCamera.Get();
    if (camera == nullptr) return;
    if (!InIsAni) {
        camera->SetOrthographicSize(InCameraSize);
        return;
    }
    // The tween outlives this call and the camera may be destroyed meanwhile, so both callbacks
    // hold a Ref and test it on each use: the getter then yields 0 and the setter does nothing.
    engine::Ref<engine::Camera> held(camera);
    engine::Tweens::To([held] { return held ? held->orthographicSize() : 0.0f; },
                       [held](const float& InSize) {
                           if (held) held->SetOrthographicSize(InSize);
                       },
                       InCameraSize, InTime, camera)
        ->SetEase(InCurve);
}

} // namespace game

HEXISLE_SEAM(game::CameraRenderMgr);
