/*
 * Defines the JSON fields of the saved record of an accepted list.
 */
#include "game/assetbundles/remote/RemoteAssetsListResponseData.h"

#include "game/framework/util/JsonRecord.h"

namespace game {

JSONUTIL_RECORD_FIELDS(RemoteAssetsListResponseData, version, cVersion, filePath)

} // namespace game
