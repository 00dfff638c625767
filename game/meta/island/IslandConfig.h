// The stored form of "IslandConfig.json": the island scenes in their chain order, each with its
// step costs, its background gradient colours and the text key of its name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/framework/util/JsonUtil.h"

namespace game {

struct IslandItemConfig {
    int32_t sceneId = 0;
    int32_t orderIndex = 0;
    // Entry k - 1 is the building-coin cost of step id k.
    std::vector<int32_t> consumeList;
    std::string TopColor;
    std::string BottomColor;
    std::string Name;
};
JSONUTIL_RECORD(IslandItemConfig);

struct IslandTotalConfig {
    std::vector<IslandItemConfig> orders;
};
JSONUTIL_RECORD(IslandTotalConfig);

} // namespace game
