/*
 * Names the record's two fields for the JSON conversion.
 */
#include "game/meta/reward/GoldBoxSaveData.h"

#include "game/framework/util/JsonRecord.h"

namespace game {

JSONUTIL_RECORD_FIELDS(GoldBoxSaveData, GoldProgress, ObtainedTimes)

} // namespace game
