/*
 * Awaits the UI manager first, because the scene cover hangs under its Top layer, then makes the
 * covers and yields one more frame.
 */
#include "game/shell/launch/UIInitializer.h"

#include "game/shell/launch/LoadingMasks.h"
#include "game/shell/ui/GlobalTip.h"
#include "game/shell/ui/UIManager.h"

namespace game {

engine::Routine UIInitializer::Initialize(engine::Camera* InUICam) {
    co_await UIManager::Instance()->Initialize(InUICam);
    SceneLoadingMask::CreateInstance();
    GlobalTip::CreateInstance();
    HotLaunchMask::CreateInstance();
    co_await engine::NextFrame{};
}

} // namespace game
