// Shared wait objects for step routines, one per distinct duration: starting many timers of the
// same length makes no new wait. Every routine keeps its own deadline, so one object serves any
// number of routines at once. Entries are never removed.
#pragma once

#include <cstdint>

#include "engine/core/Routine.h"

namespace game {

class WaitCache {
public:
    // Scaled game time of ms / 1000 seconds.
    static const engine::Seconds& ForMilliseconds(int32_t ms);
    // ForMilliseconds of seconds times 1000, rounded down.
    static const engine::Seconds& ForSeconds(float seconds);
    // Real time, unaffected by the time scale.
    static const engine::RealSeconds& ForRealMilliseconds(int32_t ms);
    static const engine::FixedStep& ForFixedUpdate();
    static const engine::EndOfFrame& ForEndOfFrame();

    static size_t CachedCount();
};

} // namespace game
