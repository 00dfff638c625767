// One module's asset list: its version and sub-version, the download root of its bundles and
// one entry per bundle, in the list's order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/assetbundles/lists/InfoBundle.h"

namespace game {

struct RemoteAssetsListConfig {
    RemoteAssetsListConfig() = default;
    RemoteAssetsListConfig(std::string InHeadUrl, int32_t version, int32_t sversion)
        : ver(version), sver(sversion), headUrl(std::move(InHeadUrl)) {}

    int32_t ver = 0;
    int32_t sver = 0;
    std::string headUrl;
    std::vector<InfoBundle> bundleList;
};
JSONUTIL_RECORD(RemoteAssetsListConfig);

} // namespace game
