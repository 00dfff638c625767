// The preload step of the launch: runs the resource preloader to its end.
#pragma once

#include "engine/core/Routine.h"

namespace game {

class LaunchPreloader {
public:
    static engine::Routine Initialize();
};

} // namespace game
