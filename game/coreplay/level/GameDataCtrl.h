// The persistent model of play: levels won, the kind and counters of the attempt in progress,
// the board with its undo records and extra container, and the level line being played. Saved
// under "GAME_MODEL_DATA_KEY", so a level in progress is resumed exactly after a restart.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/coreplay/level/LevelConfigMgr.h"
#include "game/coreplay/model/AssetType.h"
#include "game/coreplay/model/Board.h"
#include "game/coreplay/model/ContainerData.h"
#include "game/coreplay/model/GameSaveData.h"
#include "game/coreplay/model/LevelKind.h"
#include "game/coreplay/model/PlayingLevelData.h"
#include "game/coreplay/model/UndoInfo.h"
#include "game/framework/save/BaseSaveCtrl.h"
#include "game/framework/util/ReadOnlyList.h"

namespace game {

class GameDataCtrl : public BaseSaveCtrl {
public:
    LevelConfigMgr levelModel;
    int32_t playedLevelCount = 0;
    int32_t curLevelAttemptCount = 1;
    int32_t curLevelDuration = 0;
    int32_t curLevelStep = 0;
    std::vector<std::string> toolUsedRecord;
    std::vector<std::string> actRecord;
    std::string specialQuitTime;
    LevelKind curLevelKind = LevelKind::MainLevel;
    std::string playingLevelInfo;
    PlayingLevelData* playingLevelData = nullptr;
    // The board of the level in progress; containers and undoInfos are its lists.
    Board board{PlayingLevelData::Shared()};
    std::vector<ContainerData*>& containers = board.containers;
    const ReadOnlyList<ContainerData*> RoContainers{containers};
    std::vector<UndoInfo*>& undoInfos = board.undoInfos;
    // Start of the running time slice (seconds of real time since start-up); none while no time runs.
    std::optional<double> gameStartTime;
    GameSaveData saveData;
    std::vector<int32_t> intList;

    GameDataCtrl();
    ~GameDataCtrl() override;

    int32_t CurLevelIndex() const { return playedLevelCount + 1; }
    int32_t CurSpecialLevelIndex() const { return (playedLevelCount - 8) / 5 + 1; }
    ContainerData* ExtraContainer() const;

    std::string SaveContentKey() const override;
    void LoadProfile(std::string_view InRecordContent) override;
    std::string GetSaveProfile() override;

    void Initialize();
    void LoadSaveData();
    void StartNewGame(LevelKind InLevelKind, const std::string& InEntryType);
    void RestartGame();
    void CheatStartNewGame(LevelKind InLevelKind, int32_t InLevelIndex);
    void InitGame(int32_t extraCapacity);
    // A pour on the board, counted as a move of the attempt when nuts moved.
    PourAnswer Pour(int32_t InSource, int32_t InTarget);
    void AddUndoInfo(ContainerData* InSource, ContainerData* InTarget, int32_t InCount);
    bool ExcuteUndo();
    bool CanAddContainer() const;
    bool AddContainer(int32_t InCapacity);
    void RecordToolUsed(AssetType InAssetType);
    void RecordSpecialQuitTime();
    void ClearSpecialQuitTime();
    void SetGameStartTime();
    void AddGameDuration();
    void ResetGameLogData();
    bool CheckSaveData() const { return !playingLevelInfo.empty(); }
    bool CheckWin() const;
    void OnGameWin();

    // The pieces of "a_b_c" that are integers.
    const std::vector<int32_t>& ConvertToIntList(std::string_view text);

private:
    void ReleaseBoard();
    bool LoadLevelInProgress();
    bool LoadLevel(LevelKind kind);
    void AppendBothRecords(const std::string& entry);
    void RecordPour(const ContainerData& InSource, const ContainerData& InTarget);
};

} // namespace game
