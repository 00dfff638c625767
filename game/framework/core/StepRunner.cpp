/*
 * Forwards routines to one persistent executor component, which starting a routine makes when
 * needed.
 */
#include "game/framework/core/StepRunner.h"

#include "game/framework/core/SingletonUtil.h"

namespace game {

CoroutineExecutor* StepRunner::Executor() {
    if (!executor)
        executor = SingletonUtil::CreatePersistent("CoroutineExecutor")->AddComponent<CoroutineExecutor>();
    return executor.Get();
}

engine::RoutineId StepRunner::Start(engine::Routine InEnumerator) {
    return Executor()->StartCoroutine(std::move(InEnumerator));
}

void StepRunner::Stop(engine::RoutineId routine) {
    // No executor is made just to stop a routine; without one the call does nothing.
    if (executor) executor->StopCoroutine(routine);
}

} // namespace game
