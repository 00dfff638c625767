// One asset module of the bundle settings: its name (the first folder of its bundle keys and of
// its packed asset list) and the version and sub-version of the list packed with the game.
#pragma once

#include <cstdint>
#include <string>

#include "game/framework/util/JsonUtil.h"

namespace game {

struct AssetBundleModuleInfo {
    std::string ModuleName;
    int32_t Version = 0;
    int32_t SubVersion = 0;
};
JSONUTIL_RECORD(AssetBundleModuleInfo);

} // namespace game
