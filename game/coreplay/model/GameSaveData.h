// The stored record of play under "GAME_MODEL_DATA_KEY": the level counters, both records of the
// current attempt, and the board of the level in progress. Field order is the stored key order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/framework/util/JsonUtil.h"

namespace game {

struct LevelSaveData {
    std::string LevelInfo;
    std::vector<std::string> ContainersData;
    std::vector<int32_t> LockLayerCounts;
    std::vector<std::string> UndoInfos;
    int32_t ExtraCapacity = 0;
};
JSONUTIL_RECORD(LevelSaveData);

struct GameSaveData {
    int32_t PlayedLevelCount = 0;
    int32_t CurLevelKind = 0;
    int32_t CurLevelAttemptCount = 1;
    int32_t CurLevelDuration = 0;
    int32_t CurLevelStep = 0;
    std::vector<std::string> ToolUsedRecord;
    std::vector<std::string> ActRecord;
    std::string SpecialQuitTime;
    LevelSaveData CurLevelSaveData;
};
JSONUTIL_RECORD(GameSaveData);

} // namespace game
