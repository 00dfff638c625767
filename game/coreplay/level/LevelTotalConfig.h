// The loop configuration of a level list ("0LoopConfig.json"): how many levels it holds and how
// many leading ones are not replayed when play runs past its end.
#pragma once

#include <cstdint>

#include "game/framework/util/JsonUtil.h"

namespace game {

struct LevelTotalConfig {
    int32_t TotalCount = 0;
    int32_t NoLoopCount = 0;
};
JSONUTIL_RECORD(LevelTotalConfig);

} // namespace game
