#include "app/core/GameLaunchLink.h"

#include "game/coreplay/level/CoreplayEventHub.h"
#include "game/coreplay/level/CoreplayMetaLink.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/meta/home/HomeGuideMgr.h"
#include "game/meta/island/IslandCameraScale.h"
#include "game/meta/island/IslandCtrl.h"
#include "game/meta/island/IslandMgr.h"
#include "game/meta/link/PlayerAssetCoreplayLink.h"
#include "game/meta/reward/GoldProgressMgr.h"
#include "game/meta/shop/ShopMgr.h"
#include "game/meta/theme/ThemeMgr.h"
#include "game/services/ads/ADManager.h"
#include "game/shell/render/CameraRenderMgr.h"
#include "game/shell/render/FrameRateAdapter.h"
#include "game/shell/settings/RateMgr.h"

namespace game {

void GameLaunchLink::ShopInit() { ShopMgr::Instance().Init(); }
void GameLaunchLink::CoreplayInitialize() { CoreplayMgr::Instance().Initialize(); }
void GameLaunchLink::AdInit() { ADManager::Instance().Init(); }
engine::Routine GameLaunchLink::IslandMgrInitialize() { co_await IslandMgr::Instance().Initialize(); }
void GameLaunchLink::ThemeInitialize() { ThemeMgr::Instance().Initialize(); }
void GameLaunchLink::RateInitialize() { RateMgr::Instance().Initialize(); }
void GameLaunchLink::GoldProgressInitialize() { GoldProgressMgr::Instance().Initialize(); }
void GameLaunchLink::HomeGuideInitialize() { HomeGuideMgr::Instance().Initialize(); }
void GameLaunchLink::PlayerAssetInitialize() {
    PlayerAssetMgr::Instance().Initialize();
    // A level's boosters and building coins are the player's counted assets from here on.
    CoreplayMetaLink::Install(std::make_shared<PlayerAssetCoreplayLink>());
}

void GameLaunchLink::FrameRateInit() {
    FrameRateAdapter::Init();
    // The measurement starts on the puzzle's events, which the shell below the puzzle cannot see.
    CoreplayEventHub& hub = CoreplayEventHub::Instance();
    hub.Register(CoreplayEvent::GameStart, engine::Action<>::Bind<&FrameRateAdapter::StartCoreplayUpdate>(), 0);
    hub.Register(CoreplayEvent::GameResume, engine::Action<>::Bind<&FrameRateAdapter::StartCoreplayUpdate>(), 0);
}

void GameLaunchLink::CameraRenderInitialize(engine::Camera* InMainCam, engine::Camera* InGameCam,
                                            engine::Camera* InIslandCam,
                                            const std::shared_ptr<engine::RenderTexture>& /*InRenderTexture*/) {
    // The level screen holds its board in its own canvas, so the UI camera draws the puzzle
    // straight to the screen (which the change detector then watches); the separate game camera
    // and its texture have nothing to draw.
    if (InGameCam != nullptr && InGameCam != InMainCam) InGameCam->gameObject()->SetActive(false);
    CameraRenderMgr::Instance().Initialize(InMainCam, InMainCam, InIslandCam, nullptr);
}
void GameLaunchLink::IslandCameraInitScale(engine::Camera* InIslandCam) {
    IslandCameraScale::Instance().InitScale(InIslandCam);
}
engine::Routine GameLaunchLink::IslandCtrlInitialize(engine::GameObject* InIslandView) {
    co_await IslandCtrl::Instance().Initialize(InIslandView);
}
int32_t GameLaunchLink::PlayedLevelCount() {
    return CoreplayMgr::HasInstance() && CoreplayMgr::Instance().gameData ? CoreplayMgr::Instance().PlayedLevelCount()
                                                                          : 0;
}

} // namespace game
