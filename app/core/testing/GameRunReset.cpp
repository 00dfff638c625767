#include "app/core/testing/GameRunReset.h"

#include "app/core/GameApp.h"
#include "engine/core/Seam.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/coreplay/level/CoreplayEventHub.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/framework/time/TimerManager.h"
#include "game/framework/ui/ScreenAdapter.h"
#include "game/shell/events/GameEventHub.h"
#include "game/shell/launch/GameLauncher.h"
#include "game/shell/launch/ServerLinks.h"
#include "sdk/android/AndroidPluginUtil.h"
#include "sdk/browser/Browser.h"
#include "sdk/notify/NotificationService.h"

namespace testsupport {

void ForgetGameRun() {
    using namespace game;
    game::GameApp::ForgetRunManagers();
    GameLauncher::ResetState();
    engine::Seam<PrivacyPolicyMgr::State>::Reset();
    engine::Seam<AppEventHub::State>::Reset();
    engine::Seam<GameEventHub::State>::Reset();
    CoreplayEventHub::Reset();
    engine::Seam<TimerManager::State>::Reset();
    engine::Seam<ScreenAdapter::State>::Reset();
    engine::Seam<ServerLinks::State>::Reset();
    engine::Seam<engine::PlayerPrefs::State>::Reset();
    engine::Seam<sdk::Browser::State>::Reset();
    engine::Seam<sdk::AndroidPluginUtil::State>::Reset();
    engine::Seam<sdk::NotificationService::State>::Reset();
}

} // namespace testsupport
