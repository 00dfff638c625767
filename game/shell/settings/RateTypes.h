// The words of the rate prompt: how a prompt is shown, which step of the schedule it counts for,
// and the parameter the rate popup opens with.
#pragma once

#include <cstdint>

namespace game {

enum class RateShowType : int32_t { None = 0, InAppAndJump = 1, OnlyInApp = 2, OnlyJump = 3 };
enum class RateStep : int32_t { One = 0, Two = 1, Three = 2, Four = 3 };

struct RateUIData {
    RateShowType showRateType = RateShowType::InAppAndJump;
    RateStep rateStep = RateStep::One;
};

} // namespace game
