/*
 * Runs the start-up initialisers in a fixed order as a coroutine, handing the frame back between
 * groups so that the work is spread over several frames.
 */
#include "game/shell/launch/GameInitializer.h"

#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/launch/AppFocusCtrl.h"
#include "game/shell/launch/LaunchLink.h"
#include "game/shell/settings/SettingMgr.h"

namespace game {

engine::Routine GameInitializer::Initialize() {
    // Looked up once: a link installed while this routine is suspended is not picked up, and this
    // one must outlive the routine.
    LaunchLink& link = LaunchLink::Current();
    SaveLoadMgr::Instance()->Initialize();
    AudioManager::Instance()->Initialize();
    co_await engine::NextFrame{};

    LocalizationManager::Instance().Initialize();

    link.ShopInit();
    co_await engine::NextFrame{};

    link.CoreplayInitialize();
    co_await engine::NextFrame{};

    link.AdInit();
    AppFocusCtrl::Instance().Init();
    // Awaited to its end, so the theme step and those after it wait however many frames this
    // takes.
    co_await link.IslandMgrInitialize();

    link.ThemeInitialize();
    co_await engine::NextFrame{};

    link.RateInitialize();
    link.GoldProgressInitialize();
    link.HomeGuideInitialize();
    link.FrameRateInit();
    co_await engine::NextFrame{};

    link.PlayerAssetInitialize();
    SettingMgr::Instance().Initialize();
}

} // namespace game
