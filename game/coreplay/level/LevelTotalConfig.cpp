/*
 * Names the loop configuration fields that are exchanged with JSON.
 */
#include "game/coreplay/level/LevelTotalConfig.h"

#include "game/framework/util/JsonRecord.h"

namespace game {

JSONUTIL_RECORD_FIELDS(LevelTotalConfig, TotalCount, NoLoopCount)

} // namespace game
