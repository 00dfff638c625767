#include "app/core/GameLaunchLink.h"

#include "game/coreplay/level/CoreplayMgr.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/meta/home/HomeGuideMgr.h"
#include "game/meta/island/IslandCameraScale.h"
#include "game/meta/island/IslandCtrl.h"
#include "game/meta/island/IslandMgr.h"
#include "game/meta/shop/ShopMgr.h"
#include "game/services/ads/ADManager.h"

namespace game {

void GameLaunchLink::ShopInit() { ShopMgr::Instance().Init(); }
void GameLaunchLink::CoreplayInitialize() { CoreplayMgr::Instance().Initialize(); }
void GameLaunchLink::AdInit() { ADManager::Instance().Init(); }
engine::Routine GameLaunchLink::IslandMgrInitialize() { co_await IslandMgr::Instance().Initialize(); }
void GameLaunchLink::HomeGuideInitialize() { HomeGuideMgr::Instance().Initialize(); }
void GameLaunchLink::PlayerAssetInitialize() { PlayerAssetMgr::Instance().Initialize(); }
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
