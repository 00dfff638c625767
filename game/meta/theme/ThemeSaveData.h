// The stored record of the themes under "THEME_MODEL_DATA_KEY": the obtained theme ids in the
// order obtained, and the theme in use.
#pragma once

#include <cstdint>
#include <vector>

#include "game/framework/util/JsonUtil.h"

namespace game {

struct ThemeSaveData {
    std::vector<int32_t> obtainedBgId;
    int32_t usingBgId = 0;
};
JSONUTIL_RECORD(ThemeSaveData);

} // namespace game
