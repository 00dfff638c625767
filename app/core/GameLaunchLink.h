// The launcher's calls into the puzzle, the meta game and the adverts, installed by the start-up
// library, which stands above every game module.
#pragma once

#include "game/shell/launch/LaunchLink.h"

namespace game {

class GameLaunchLink : public LaunchLink {
public:
    void ShopInit() override;
    void CoreplayInitialize() override;
    void AdInit() override;
    engine::Routine IslandMgrInitialize() override;
    void ThemeInitialize() override;
    void RateInitialize() override;
    void GoldProgressInitialize() override;
    void HomeGuideInitialize() override;
    void FrameRateInit() override;
    void PlayerAssetInitialize() override;
    void CameraRenderInitialize(engine::Camera* InMainCam, engine::Camera* InGameCam, engine::Camera* InIslandCam,
                                const std::shared_ptr<engine::RenderTexture>& InRenderTexture) override;
    void IslandCameraInitScale(engine::Camera* InIslandCam) override;
    engine::Routine IslandCtrlInitialize(engine::GameObject* InIslandView) override;
    int32_t PlayedLevelCount() override;
};

} // namespace game
