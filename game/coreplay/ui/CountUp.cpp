/*
 * Runs the count as a coroutine on the host, with routine_ marking it as running until Run
 * finishes or Stop clears it.
 */
#include "game/coreplay/ui/CountUp.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"

namespace game {

int32_t CountUp::ValueAt(int32_t InStart, int32_t InAdded, float InElapsed, float InSeconds) {
    const float share = InSeconds > 0.0f ? std::min(InElapsed / InSeconds, 1.0f) : 1.0f;
    // Rounding down comes before the start is added: 30 over a quarter of the time is 7.5, so 100
    // shows 107.
    return static_cast<int32_t>(std::floor(share * static_cast<float>(InAdded))) + InStart;
}

void CountUp::Start(engine::Behaviour& InHost, int32_t InStart, int32_t InAdded, engine::Action<int32_t> InShow) {
    Stop();
    host_ = &InHost;
    routine_ = InHost.StartCoroutine(Run(InStart, InAdded, std::move(InShow)));
}

void CountUp::Stop() {
    if (routine_ && host_ != nullptr) host_->StopCoroutine(*routine_);
    routine_.reset();
}

engine::Routine CountUp::Run(int32_t InStart, int32_t InAdded, engine::Action<int32_t> InShow) {
    float elapsed = 0.0f;
    while (elapsed < seconds_) {
        elapsed += engine::Time::deltaTime();
        if (InShow) InShow(ValueAt(InStart, InAdded, elapsed, seconds_));
        co_await engine::NextFrame{};
    }
    // Repeats the end value one frame after the loop reached it.
    if (InShow) InShow(InStart + InAdded);
    routine_.reset();
}

} // namespace game
