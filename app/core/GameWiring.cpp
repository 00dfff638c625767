#include "app/core/GameWiring.h"

#include <memory>

#include "app/core/GameInitializer.h"
#include "engine/core/Seam.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/coreplay/model/CoreplayPorts.h"
#include "game/meta/assets/MetaPorts.h"
#include "game/meta/island/IslandCameraScale.h"
#include "game/meta/island/IslandCtrl.h"
#include "game/meta/link/PlayerAssetCoreplayLink.h"
#include "game/services/startup/ServicesPorts.h"
#include "game/shell/events/ShellPorts.h"

namespace game {
namespace {

// The launcher's steps that need the modules above the shell.
class GameShell final : public ShellPort {
public:
    engine::Routine DataLaunch() override { co_await GameInitializer::Initialize(); }
    void InitIslandCamera(engine::Camera* InIslandCam) override { IslandCameraScale::Instance().InitScale(InIslandCam); }
    engine::Routine InitIslandView(engine::GameObject* InIslandView) override {
        co_await IslandCtrl::Instance().Initialize(InIslandView);
    }
};

} // namespace

void GameWiring::BindPorts() {
    // shell → the start-up, the puzzle, the services, the notifications, the ad policy
    engine::Seam<ShellPort>::Replace(std::make_unique<GameShell>());
    engine::Seam<LevelProgressPort>::Replace(std::make_unique<CoreplayLevelProgress>());
    engine::Seam<ServicesPort>::Replace(std::make_unique<ShellServices>());
    engine::Seam<NotificationPort>::Replace(std::make_unique<LocalNotifications>());
    engine::Seam<AdPolicyPort>::Replace(std::make_unique<AdPolicy>());
    // coreplay → the meta game, the analytics
    engine::Seam<CoreplayMetaPort>::Replace(std::make_unique<PlayerAssetCoreplayLink>());
    engine::Seam<LevelAnalyticsPort>::Replace(std::make_unique<LevelAnalytics>());
    // meta → the analytics
    engine::Seam<MetaAnalyticsPort>::Replace(std::make_unique<MetaAnalytics>());
}

} // namespace game
