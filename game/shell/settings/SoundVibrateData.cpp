/*
 * Lists the record's fields that JSON reading and writing cover.
 */
#include "game/shell/settings/SoundVibrateData.h"

#include "game/framework/util/JsonRecord.h"

namespace game {

JSONUTIL_RECORD_FIELDS(SoundVibrateData, soundOn, vibrateOn)

} // namespace game
