/*
 * Two polling loops against a steady-clock deadline; one drives the player between checks, the
 * other only sleeps.
 */
#include "engine/net/testing/TestFrames.h"

#include <thread>

#include "engine/core/MainThread.h"

namespace engine {

// Steps before it tests, so done() sees at least one frame's effects.
bool TestFrames::StepUntil(Player& player, const std::function<bool()>& done,
                           std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        player.Step(1.0 / 60.0);
        if (done()) return true;
        // Queued main-thread work gets the next frame at once, without the pause.
        if (MainThread::Pending() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

bool TestFrames::WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // zero limit.
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace engine
