/*
 * Lists the fields by which the island configuration records are read from JSON.
 */
#include "game/meta/island/IslandConfig.h"

#include "game/framework/util/JsonRecord.h"

namespace game {

JSONUTIL_RECORD_FIELDS(IslandItemConfig, sceneId, orderIndex, consumeList, TopColor, BottomColor, Name)
JSONUTIL_RECORD_FIELDS(IslandTotalConfig, orders)

} // namespace game
