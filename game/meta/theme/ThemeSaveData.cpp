/*
 * Gives the theme record its JSON form from the two listed fields.
 */
#include "game/meta/theme/ThemeSaveData.h"

#include "game/framework/util/JsonRecord.h"

namespace game {

JSONUTIL_RECORD_FIELDS(ThemeSaveData, obtainedBgId, usingBgId)

} // namespace game
