/*
 * Wraps the shared ResPreloader's routine, so awaiting Initialize waits for the whole preload.
 */
#include "game/shell/launch/LaunchPreloader.h"

#include "game/shell/launch/ResPreloader.h"

namespace game {

engine::Routine LaunchPreloader::Initialize() {
    co_await ResPreloader::Instance().PreloadRes();
}

} // namespace game
