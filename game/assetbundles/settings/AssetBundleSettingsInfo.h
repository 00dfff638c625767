// The addresses shipped beside the bundle settings ("AssetBundleSettings_Android"): where the
// asset-list update is asked for, and the server root.
#pragma once

#include <string>

#include "game/framework/util/JsonUtil.h"

namespace game {

struct AssetBundleSettingsInfo {
    std::string AddressResUpdateLink;
    std::string RootServerUrl;
};
JSONUTIL_RECORD(AssetBundleSettingsInfo);

} // namespace game
