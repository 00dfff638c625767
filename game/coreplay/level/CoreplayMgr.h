// The level controller: the one entry point of the puzzle for the screens and the meta game. It
// starts, restarts and leaves levels, answers the counters and the board (pours, dead-locks), runs
// undo and the extra container, keeps the level clock, and records a win with its rewards in a
// fixed order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/coreplay/model/PlayingLevelData.h"
#include "game/coreplay/model/ContainerData.h"
#include "game/coreplay/level/GameDataCtrl.h"
#include "game/coreplay/model/LevelKind.h"
#include "game/framework/core/Singleton.h"
#include "game/framework/util/ReadOnlyList.h"
#include "game/shell/events/ShellPorts.h"

namespace game {

class CoreplayMgr : public Singleton<CoreplayMgr> {
public:
    std::unique_ptr<GameDataCtrl> gameData;

    int32_t PlayedLevelCount() const { return gameData->playedLevelCount; }
    int32_t CurLevelIndex() const { return gameData->CurLevelIndex(); }
    int32_t CurSpecialLevelIndex() const { return gameData->CurSpecialLevelIndex(); }
    LevelKind CurLevelKind() const { return gameData->curLevelKind; }
    const game::PlayingLevelData& PlayingLevelData() const { return *gameData->playingLevelData; }
    const ReadOnlyList<ContainerData*>& Containers() const { return gameData->RoContainers; }
    bool ExistExtraContainer() const { return gameData->ExtraContainer() != nullptr; }
    bool IsPlayGuideFinished() const { return PlayedLevelCount() > 1; }
    bool IsHomeGuideFinished() const { return PlayedLevelCount() > 2; }
    bool CheckSaveData() const { return gameData->CheckSaveData(); }
    bool CheckHasTryed() const { return gameData->CheckSaveData(); }
    bool CheckWin() const { return gameData->CheckWin(); }
    // No container's top run can go anywhere useful (only the boosters' hints light).
    bool IsDeadLock() const { return gameData->board.IsDeadLock(); }
    bool CanAddContainer() const { return gameData->CanAddContainer(); }
    // Every nut on the board, the extra container's included.
    int32_t GetCurrentLevelNuts() const;
    // A special level is offered after the 8th, 13th, 18th ... main win, never during one.
    bool CheckShowSpecialLevel() const;

    void Initialize();
    void StartNewMainGame(const std::string& InEntryType);
    void StartNewSpecialGame();
    void RestartGame();
    void LeaveSpecialLevel();
    bool ExcuteUndo();
    bool AddContainer();
    // A tap's pour from the container at one board position onto another: the model changes at
    // once and the answer says what moved, what completed and whether the level is won.
    PourAnswer Pour(int32_t InSource, int32_t InTarget);
    void AddUndoInfo(ContainerData* InSource, ContainerData* InTarget, int32_t InCount);
    void OnGameTimeResume();
    void OnGameTimePause();
    void OnDataWin();
    void OnUIWin();
    void CheatStartLevel(LevelKind InLevelKind, int32_t InLevelIndex);
    void CheatWin();

private:
    friend class Singleton<CoreplayMgr>;
    CoreplayMgr();

    void AddPlayerAsset();
};

// The shell's view of the played levels, read from the controller while it lives.
class CoreplayLevelProgress final : public LevelProgressPort {
public:
    int32_t PlayedLevelCount() override;
};

} // namespace game
