// The stored record of the gold box under "GOLD_MODEL_DATA_KEY": the won levels counted into the
// current box and the boxes filled so far.
#pragma once

#include <cstdint>

#include "game/framework/util/JsonUtil.h"

namespace game {

struct GoldBoxSaveData {
    int32_t GoldProgress = 0;
    int32_t ObtainedTimes = 0;
};
JSONUTIL_RECORD(GoldBoxSaveData);

} // namespace game
