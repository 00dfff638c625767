/*
 * Starts the run's managers one after another inside a coroutine that gives the frame back between
 * stages, so the launch screen keeps moving while they load. The order of the calls is fixed by
 * their place in the routine, and whoever awaits it, such as the launcher's data step, continues
 * only when the last stage is done.
 */
#include "app/core/GameInitializer.h"

#include "game/coreplay/level/CoreplayEventHub.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/meta/home/HomeGuideMgr.h"
#include "game/meta/island/IslandMgr.h"
#include "game/meta/reward/GoldProgressMgr.h"
#include "game/meta/shop/ShopMgr.h"
#include "game/meta/theme/ThemeMgr.h"
#include "game/services/ads/ADManager.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/launch/AppFocusCtrl.h"
#include "game/shell/render/FrameRateAdapter.h"
#include "game/shell/settings/RateMgr.h"
#include "game/shell/settings/SettingMgr.h"

namespace game {
namespace {

void FrameRateInit() {
    FrameRateAdapter::Init();
    // The measurement starts on the puzzle's events, which the shell below the puzzle cannot see.
    CoreplayEventHub& hub = CoreplayEventHub::Instance();
    // Start and resume share one handler, so a level that is resumed measures again just as a
    // fresh one does.
    hub.Register(CoreplayEvent::GameStart, engine::Action<>::Bind<&FrameRateAdapter::StartCoreplayUpdate>(), 0);
    hub.Register(CoreplayEvent::GameResume, engine::Action<>::Bind<&FrameRateAdapter::StartCoreplayUpdate>(), 0);
}

} // namespace

engine::Routine GameInitializer::Initialize() {
    SaveLoadMgr::Instance()->Initialize();
    AudioManager::Instance()->Initialize();
    co_await engine::NextFrame{};

    LocalizationManager::Instance().Initialize();

    ShopMgr::Instance().Init();
    co_await engine::NextFrame{};

    CoreplayMgr::Instance().Initialize();
    co_await engine::NextFrame{};

    ADManager::Instance().Init();
    AppFocusCtrl::Instance().Init();
    // This stage is awaited, not just called: the themes start only after the island routine has
    // run to its end, however many frames that takes.
    co_await IslandMgr::Instance().Initialize();

    ThemeMgr::Instance().Initialize();
    co_await engine::NextFrame{};

    RateMgr::Instance().Initialize();
    GoldProgressMgr::Instance().Initialize();
    HomeGuideMgr::Instance().Initialize();
    FrameRateInit();
    co_await engine::NextFrame{};

    // No frame wait follows this last stage, so the routine ends in the same frame as these two
    // calls.
    PlayerAssetMgr::Instance().Initialize();
    SettingMgr::Instance().Initialize();
}

} // namespace game
