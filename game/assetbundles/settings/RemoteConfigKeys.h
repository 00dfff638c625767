// The fixed addresses of configuration files in remote-class bundles, loaded through the remote
// bundle manager, and the keys the authoring tools name (no game code reads RemoteABKeys).
#pragma once

#include "game/assetbundles/settings/AssetAddress.h"

namespace game {

struct RemoteConfigKeys {
    static inline const AssetAddress CrashWhiteList{"listcommon/1config", "CrashWhiteList.txt"};
    static inline const AssetAddress IslandConfig{"listislandconfig/islandconfig", "IslandConfig.json"};
    static inline const AssetAddress ThemeConfig{"listthemeconfig/themeconfig", "ThemeConfig.json"};
};

struct RemoteABKeys {
    static constexpr const char* ListCommon_1Config = "listcommon/1config";
    static constexpr const char* ListIslandConfig_IslandConfig = "listislandconfig/islandconfig";
    static constexpr const char* ListThemeConfig_ThemeConfig = "listthemeconfig/themeconfig";
};

} // namespace game
