/*
 * Names the fields that a module list's JSON record carries.
 */
#include "game/assetbundles/lists/RemoteAssetsListConfig.h"

#include "game/framework/util/JsonRecord.h"

namespace game {

JSONUTIL_RECORD_FIELDS(RemoteAssetsListConfig, ver, sver, headUrl, bundleList)

} // namespace game
