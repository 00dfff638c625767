/*
 * Maps the three version cache records to JSON by the field names listed here.
 */
#include "game/assetbundles/lists/ABLocalCache.h"

#include "game/framework/util/JsonRecord.h"

namespace game {

JSONUTIL_RECORD_FIELDS(ABLocalCache, key, ver, sver)
JSONUTIL_RECORD_FIELDS(ABCacheConfig, bundleList)
JSONUTIL_RECORD_FIELDS(CacheSystemDirIndexs, dirList)

} // namespace game
