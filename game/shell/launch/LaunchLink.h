// What the start-up asks of the puzzle and the meta game,
// which stand above the shell: the game installs its link when it is built. Until then this base
// answers as a game without them: no levels played, and nothing to initialise.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace game {

class LaunchLink {
public:
    virtual ~LaunchLink() = default;

    // The data step's initialisers, in the order it calls them.
    virtual void ShopInit();
    virtual void CoreplayInitialize();
    virtual void AdInit();
    virtual engine::Routine IslandMgrInitialize();
    virtual void ThemeInitialize();
    virtual void RateInitialize();
    virtual void GoldProgressInitialize();
    virtual void HomeGuideInitialize();
    virtual void FrameRateInit();
    virtual void PlayerAssetInitialize();

    // Before any step: the cameras with the render texture the game camera draws into, and the
    // island's scale.
    virtual void CameraRenderInitialize(engine::Camera* InMainCam, engine::Camera* InGameCam,
                                        engine::Camera* InIslandCam,
                                        const std::shared_ptr<engine::RenderTexture>& InRenderTexture);
    virtual void IslandCameraInitScale(engine::Camera* InIslandCam);
    // After the UI step: the island view.
    virtual engine::Routine IslandCtrlInitialize(engine::GameObject* InIslandView);

    // The puzzle's progress, for the choice of the first screen.
    virtual int32_t PlayedLevelCount() { return 0; }

    // The link in use; the base until one is installed.
    static LaunchLink& Current();
    // Installs a link that outlives its installation (none puts the base back).
    static void Install(LaunchLink* InLink);
};

} // namespace game
