// The preload of resources the first screens need; today one frame with nothing to load.
#pragma once

#include "engine/core/Routine.h"
#include "game/framework/core/Singleton.h"

namespace game {

class ResPreloader : public Singleton<ResPreloader> {
public:
    engine::Routine PreloadRes();

private:
    friend class Singleton<ResPreloader>;
    ResPreloader() = default;
};

} // namespace game
