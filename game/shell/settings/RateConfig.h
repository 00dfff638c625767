// The rate schedule's configuration "RateConfig.json": the fixed levels of the first step and, per
// schedule class, the intervals and counts of the later steps.
#pragma once

#include <cstdint>
#include <vector>

#include "game/framework/util/JsonUtil.h"

namespace game {

struct RateConfig {
    std::vector<int32_t> FixedLevelList;
    int32_t ClassOneStepTwoLevel = 0;
    int32_t ClassOneStepTwoNum = 0;
    int32_t ClassOneStepThreeLevel = 0;
    int32_t ClassOneStepThreeNum = 0;
    int32_t ClassOneStepFourLevel = 0;
    int32_t ClassOneStepFourNum = 0;
    int32_t ClassTwoStepThreeOffset = 0;
    int32_t ClassTwoStepThreeLevel = 0;
    int32_t ClassTwoStepThreeNum = 0;
    int32_t ClassTwoStepFourLevel = 0;
    int32_t ClassTwoStepFourNum = 0;
};
JSONUTIL_RECORD(RateConfig);

} // namespace game
