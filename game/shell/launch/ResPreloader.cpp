/*
 * Yields once, so a caller awaiting PreloadRes resumes a frame later.
 */
#include "game/shell/launch/ResPreloader.h"

namespace game {

engine::Routine ResPreloader::PreloadRes() {
    co_await engine::NextFrame{};
}

} // namespace game
