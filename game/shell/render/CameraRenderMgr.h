// The game's three cameras (main, the puzzle's into a render texture, the island's) and the switch
// between the puzzle and the island: each switch applies its mode's whole quality set to the
// render pipeline (texture size, render scale, multisampling, fast anti-aliasing, opaque texture,
// shadow bias and on the island the frame rate), and runs the puzzle's change detector.
#pragma once

#include <memory>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/shell/render/CoreplayChangeDetector.h"

namespace game {

class CameraRenderMgr {
public:
    static constexpr float COREPLAY_RENDER_SCALE = 0.95f;
    static constexpr float COREPLAY_SHADOW_NORMAL_BIAS = 0.2f;

    CameraRenderMgr() = default;
    ~CameraRenderMgr();
    CameraRenderMgr(const CameraRenderMgr&) = delete;
    CameraRenderMgr& operator=(const CameraRenderMgr&) = delete;

    static CameraRenderMgr& Instance();
    // A fresh manager (a new game in the same process).
    static void Reset();

    void Initialize(engine::Camera* InMainCamera, engine::Camera* InGameCamera, engine::Camera* InIslandCamera,
                    std::shared_ptr<engine::RenderTexture> InRenderTexture);
    void ActiveGameCamera();
    void ActiveIslandCamera();
    void SetCoreplayPerformance();
    void SetIslandPerformance();
    // The puzzle settings while the level screen is the current screen, the island's otherwise.
    void ForceSetPerformance();
    void SetRender(bool InIsIsland);
    void ChangeRTSize(float InScale);
    void ChangeRenderScale(float InScale);
    void ChangeMsaa(int32_t InSample);
    static void ChangeCameraMSAA(engine::Camera* InCamera, bool InIsFXAA);
    void ChangeHDR(bool InOn);
    void UpdateVolume();
    void ZoomIslandCamera(float InCameraSize, const engine::AnimationCurve& InCurve, bool InIsAni, float InTime);
    // The island camera's sizes and times of the zoom that greets an unlocked island.
    struct UnlockZoom {
        float smallSize = 0.0f;    // first to this size
        float smallTime0 = 0.0f;
        float largeSize = 0.0f;    // then out to this one
        float largeTime = 0.0f;
        float buildSize = 0.0f;    // and in to the build-mode size with building coins,
        float playSize = 0.0f;     // or to the play-mode size without
        float smallTime = 0.0f;
    };
    // Three size tweens of the island camera in a row: in, out, then to the size of the mode the
    // page goes to.
    void ZoomIslandUnlockCamera(bool InHasBuildCoin, const UnlockZoom& InZoom);

    float RTSize() const { return rtSize_; }
    void SetRTSize(float InSize) { rtSize_ = InSize; }
    float ISLAND_RENDER_SCALE = 0.96f;

    engine::Camera* MainCamera() const { return m_MainCamera.Get(); }
    engine::Camera* GameCamera() const { return m_GameCamera.Get(); }
    engine::Camera* IslandCamera() const { return m_IslandCamera.Get(); }
    const std::shared_ptr<engine::RenderTexture>& RenderTexture() const { return m_RenderTexture; }
    CoreplayChangeDetector& ChangeDetector() { return coreplayChangeDetector; }

private:
    engine::Ref<engine::Camera> m_MainCamera;
    engine::Ref<engine::Camera> m_GameCamera;
    engine::Ref<engine::Camera> m_IslandCamera;
    std::shared_ptr<engine::RenderTexture> m_RenderTexture;
    CoreplayChangeDetector coreplayChangeDetector;
    float rtSize_ = 1.0f;
    // The main camera's own clearing, kept while the island is drawn beneath it.
    engine::CameraClearFlags mainClear_ = engine::CameraClearFlags::SolidColor;
    bool hasMainClear_ = false;
};

} // namespace game
