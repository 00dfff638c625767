// The stored record of the rate prompt under "RATE_MODEL_DATA_KEY": the player's schedule class,
// the level the later steps count from, and how many prompts and five-star ratings came so far.
#pragma once

#include <cstdint>

#include "game/framework/util/JsonUtil.h"

namespace game {

struct RateSaveData {
    // 0 not yet classified, 1 gave five stars at step One, 2 passed the fixed levels without.
    int32_t stepClass = 0;
    int32_t baseLevel = -1;
    int32_t stepTwoPopNum = 0;
    int32_t stepThreePopNum = 0;
    int32_t stepFourRateFiveNum = 0;
};
JSONUTIL_RECORD(RateSaveData);

} // namespace game
