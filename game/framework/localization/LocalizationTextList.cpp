/*
 * Names list as the one JSON field of the text list record.
 */
#include "game/framework/localization/LocalizationTextList.h"

#include "game/framework/util/JsonRecord.h"

namespace game {

JSONUTIL_RECORD_FIELDS(LocalizationTextList, list)

} // namespace game
