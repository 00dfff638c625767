/*
 * Lists the fields that tie the catalogue's records to their JSON form.
 */
#include "game/meta/theme/ThemeConfig.h"

#include "game/framework/util/JsonRecord.h"

namespace game {

JSONUTIL_RECORD_FIELDS(ThemeItemConfig, Id, Index, ObtainWay, Cost, UnlockLevel)
JSONUTIL_RECORD_FIELDS(ThemeTotalConfig, themeItemList)

} // namespace game
