/*
 * Answers the static time queries from the TimeState of the current player, looked up again on
 * each call. During a fixed step, deltaTime() and time() switch to the fixed values, so the same
 * gameplay code works in both kinds of update.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Player.h"

namespace engine {

TimeState& Time::State() {
    if (Player* p = Player::Current()) return p->time();
    // Shared by all calls made without a player, so what a setter writes here stays for later
    // ones.
    static TimeState idle;
    return idle;
}

float Time::deltaTime() { return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
double Time::time() { return State().inFixedStep ? State().fixedTime : State().time; }
double Time::unscaledTime() { return State().unscaledTime; }
double Time::realtimeSinceStartup() { return State().realtimeSinceStartup; }
double Time::fixedTime() { return State().fixedTime; }
int64_t Time::frameCount() { return State().frameCount; }
float Time::timeScale() { return State().timeScale; }
float Time::maximumDeltaTime() { return State().maximumDeltaTime; }
int64_t Time::fixedStepCount() { return State().fixedStepCount; }
// A negative scale becomes 0, which stands still rather than running backwards.
void Time::SetTimeScale(float scale) { State().timeScale = std::max(0.0f, scale); }
// Kept above zero: a step of 0 or -1 becomes 0.0001.
void Time::SetFixedDeltaTime(float step) { State().fixedDeltaTime = std::max(0.0001f, step); }
void Time::SetMaximumDeltaTime(float cap) { State().maximumDeltaTime = std::max(0.0001f, cap); }

} // namespace engine
