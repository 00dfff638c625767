/*
 * Ends a timer by telling its end action, then clears the record and hands it back for reuse.
 */
#include "game/framework/time/TimerData.h"

#include "game/framework/time/TimerManager.h"

namespace game {

void TimerData::Invoke(TimerManager& host, bool status) {
    if (completedAction) completedAction(status);
    if (!status) host.StopCoroutine(routine);
    completedAction = {};
    routine = 0;
    // Last, because the pool may hand the record to another timer from here on.
    host.timerDataPool().Release(this);
}

} // namespace game
