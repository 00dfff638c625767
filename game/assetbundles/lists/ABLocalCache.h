// The stored records of the version cache: one downloaded bundle (key, version, sub-version), one
// cache directory's list of them, and the list of directories that have a record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/framework/util/JsonUtil.h"

namespace game {

struct ABLocalCache {
    std::string key;
    int32_t ver = 0;
    int32_t sver = 0;
};
JSONUTIL_RECORD(ABLocalCache);

struct ABCacheConfig {
    std::vector<ABLocalCache> bundleList;
};
JSONUTIL_RECORD(ABCacheConfig);

struct CacheSystemDirIndexs {
    std::vector<std::string> dirList;
};
JSONUTIL_RECORD(CacheSystemDirIndexs);

} // namespace game
