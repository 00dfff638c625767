// The stored record of the player's assets under "PLAYER_ASSET_DATA_KEY": asset types and their
// counts as two parallel lists.
#pragma once

#include <cstdint>
#include <vector>

#include "game/framework/util/JsonUtil.h"

namespace game {

struct PlayerAssetSaveData {
    std::vector<int32_t> keys;
    std::vector<int32_t> values;
};
JSONUTIL_RECORD(PlayerAssetSaveData);

} // namespace game
