/*
 * Names the two record fields that are read and written as JSON.
 */
#include "game/meta/assets/PlayerAssetSaveData.h"

#include "game/framework/util/JsonRecord.h"

namespace game {

JSONUTIL_RECORD_FIELDS(PlayerAssetSaveData, keys, values)

} // namespace game
