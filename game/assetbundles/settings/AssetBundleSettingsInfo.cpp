/*
 * Lists the struct's two string fields for the JSON record helper.
 */
#include "game/assetbundles/settings/AssetBundleSettingsInfo.h"

#include "game/framework/util/JsonRecord.h"

namespace game {

JSONUTIL_RECORD_FIELDS(AssetBundleSettingsInfo, AddressResUpdateLink, RootServerUrl)

} // namespace game
