// A number counted up on screen from where it stood to its new value over a short time, one frame
// at a time, on the frame loop of the screen that owns it: the win popup's building coins.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class CountUp {
public:
    explicit CountUp(float InSeconds) : seconds_(InSeconds) {}
    CountUp(const CountUp&) = delete;
    CountUp& operator=(const CountUp&) = delete;

    // The number shown once `InElapsed` of the count's `InSeconds` have passed: the share of the
    // rise so far, rounded down; from the end on, the new value itself.
    static int32_t ValueAt(int32_t InStart, int32_t InAdded, float InElapsed, float InSeconds);

    // Counts from `InStart` up by `InAdded` on the host's routines (the host owns this count),
    // showing each frame's number through `InShow`, the first in this frame; a count still running
    // stops first.
    void Start(engine::Behaviour& InHost, int32_t InStart, int32_t InAdded, engine::Action<int32_t> InShow);
    // Stops where it is; the number last shown stays.
    void Stop();
    bool Counting() const { return routine_.has_value(); }

private:
    engine::Routine Run(int32_t InStart, int32_t InAdded, engine::Action<int32_t> InShow);

    const float seconds_;
    engine::Behaviour* host_ = nullptr;
    std::optional<engine::RoutineId> routine_;
};

} // namespace game
