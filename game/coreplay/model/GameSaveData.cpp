/*
 * Binds both save records' fields to their JSON form, with the level's record nested inside the
 * game's as CurLevelSaveData.
 */
#include "game/coreplay/model/GameSaveData.h"

#include "game/framework/util/JsonRecord.h"

namespace game {

JSONUTIL_RECORD_FIELDS(LevelSaveData, LevelInfo, ContainersData, LockLayerCounts, UndoInfos, ExtraCapacity)
JSONUTIL_RECORD_FIELDS(GameSaveData, PlayedLevelCount, CurLevelKind, CurLevelAttemptCount, CurLevelDuration,
                       CurLevelStep, ToolUsedRecord, ActRecord, SpecialQuitTime, CurLevelSaveData)

} // namespace game
