#include "app/core/testing/GameRunReset.h"

#include "engine/core/Seam.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/assetbundles/lists/ABVersionCacheMgr.h"
#include "game/assetbundles/remote/RemoteAssetsListConfigMgr.h"
#include "game/coreplay/level/CoreplayEventHub.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/net/DownloadQueue.h"
#include "game/framework/net/HttpUtil.h"
#include "game/framework/testing/Forget.h"
#include "game/framework/time/DateMgr.h"
#include "game/framework/time/TimerManager.h"
#include "game/framework/ui/ScreenAdapter.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/meta/home/HomeGuideMgr.h"
#include "game/meta/island/IslandCameraScale.h"
#include "game/meta/island/IslandConfigMgr.h"
#include "game/meta/island/IslandCtrl.h"
#include "game/meta/island/IslandMgr.h"
#include "game/meta/island/IslandSceneResMgr.h"
#include "game/meta/shop/ShopMgr.h"
#include "game/services/ads/ADManager.h"
#include "game/services/ads/MgrADPro.h"
#include "game/services/backend/CrashReporter.h"
#include "game/shell/events/GameEventHub.h"
#include "game/shell/launch/AppFocusCtrl.h"
#include "game/shell/launch/GameLauncher.h"
#include "game/shell/launch/ResPreloader.h"
#include "game/shell/settings/SettingMgr.h"
#include "game/shell/settings/ServerLinks.h"
#include "game/shell/tween/TweenManager.h"
#include "game/shell/ui/RedPointMgr.h"
#include "sdk/android/AndroidPluginUtil.h"
#include "sdk/browser/Browser.h"

namespace testsupport {

void ForgetGameRun() {
    using namespace game;
    // The managers holding save controllers go first, while nothing else has moved.
    Forget<SettingMgr>();
    Forget<HomeGuideMgr>();
    Forget<PlayerAssetMgr>();
    Forget<IslandMgr>();
    Forget<IslandSceneResMgr>();
    Forget<IslandConfigMgr>();
    Forget<CoreplayMgr>();
    Forget<ADManager>();
    Forget<CrashReporter>();
    Forget<MgrADPro>();
    Forget<ShopMgr>();
    Forget<IslandCtrl>();
    Forget<IslandCameraScale>();
    Forget<AppFocusCtrl>();
    Forget<ResPreloader>();
    Forget<RedPointMgr>();
    Forget<DateMgr>();
    Forget<LocalizationManager>();
    Forget<RemoteAssetsListConfigMgr>();
    Forget<ABVersionCacheMgr>();
    Forget<DownloadQueue>();
    Forget<HttpUtil>();
    if (TweenManager::HasInstance()) TweenManager::DestroySelf();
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
}

} // namespace testsupport
