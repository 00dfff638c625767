// The stored record of an accepted asset-list download: the list's version, its sub-version and
// where it was written. The version cache of the asset lists reads it at start-up.
#pragma once

#include <cstdint>
#include <string>

#include "game/framework/util/JsonUtil.h"

namespace game {

struct RemoteAssetsListResponseData {
    int32_t version = 0;
    int32_t cVersion = 0;
    std::string filePath;
};
JSONUTIL_RECORD(RemoteAssetsListResponseData);

} // namespace game
