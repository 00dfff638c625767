/*
 * Names the fields that an InfoBundle's JSON record carries.
 */
#include "game/assetbundles/lists/InfoBundle.h"

#include "game/framework/util/JsonRecord.h"

namespace game {

JSONUTIL_RECORD_FIELDS(InfoBundle, Key, DownloadKey, Local, Ver, Sver, Crc, Size)

} // namespace game
