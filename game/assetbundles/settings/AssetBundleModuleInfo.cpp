/*
 * Names the record fields that are matched with JSON members.
 */
#include "game/assetbundles/settings/AssetBundleModuleInfo.h"

#include "game/framework/util/JsonRecord.h"

namespace game {

JSONUTIL_RECORD_FIELDS(AssetBundleModuleInfo, ModuleName, Version, SubVersion)

} // namespace game
