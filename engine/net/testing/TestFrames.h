// Steps the player until network work has reached the main thread: bounded in frames and in real
// time, with a short real pause between frames because the transfer runs on another thread.
#pragma once

#include <chrono>
#include <functional>

#include "engine/core/Player.h"

namespace engine {

class TestFrames {
public:
    // True once done() holds after a frame; false when the limit ran out first.
    static bool StepUntil(Player& player, const std::function<bool()>& done,
                          std::chrono::milliseconds limit = std::chrono::seconds(20));
    // Waits (without stepping) until the condition holds or the limit runs out.
    static bool WaitUntil(const std::function<bool()>& done,
                          std::chrono::milliseconds limit = std::chrono::seconds(20));
};

} // namespace engine
