// The pooled record of one running timer: its step routine and its end action.
#pragma once

#include "engine/core/Action.h"
#include "engine/core/Routine.h"

namespace game {

class TimerManager;

class TimerData {
public:
    engine::RoutineId routine = 0;
    // true: the timer finished; false: it was stopped or cancelled.
    engine::Action<bool> completedAction;

    // Calls the end action, stops the step when the status is false, clears the record and gives
    // it back to the host's pool.
    void Invoke(TimerManager& host, bool status);
};

} // namespace game
