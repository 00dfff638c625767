// Runs step routines for code that has no component of its own (web requests, the web socket), on
// a hidden persistent object "CoroutineExecutor" made on first use.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/framework/core/CoroutineExecutor.h"

namespace game {

class StepRunner {
public:
    // Starts the routine at once; returns its handle (0 when it could not start).
    static engine::RoutineId Start(engine::Routine InEnumerator);
    static void Stop(engine::RoutineId routine);
    // The executor, made again when the player that held it has gone.
    static CoroutineExecutor* Executor();

private:
    static inline engine::Ref<CoroutineExecutor> executor;
};

} // namespace game
