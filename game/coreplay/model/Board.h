// The board of the level being played: its containers in order (the extra container last) and the
// undo records of its pours. One call pours and answers what moved, what completed and whether the
// level is won; undo and the dead-lock test are asked here too. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "game/coreplay/model/BoardRule.h"
#include "game/coreplay/model/DeadLockTest.h"

namespace game {

class ContainerData;
class PlayingLevelData;
class UndoInfo;

using PourAnswer = BoardRule::PourAnswer;

// What an undo did: there was no record, the board refused the newest one (it is dropped), or the
// newest pour was put back.
enum class UndoAnswer { NoRecord, Refused, Undone };

class Board {
public:
    // The containers the board holds and the records of its pours, oldest first, both owned.
    std::vector<ContainerData*> containers;
    std::vector<UndoInfo*> undoInfos;

    // The board of `InLevel`, the parsed level it was built from (its largest capacity is what a
    // container must hold to complete; its container count tells the extra container apart).
    explicit Board(const PlayingLevelData& InLevel);
    ~Board();

    // The last container when the board holds more than the level has; else none.
    ContainerData* ExtraContainer() const;
    int32_t LevelMaxCapacity() const;

    // Pours from the container at `InSource` onto the one at `InTarget` and records the pour for
    // undo. A refused pour (the same or no container, nothing that can move) changes nothing.
    PourAnswer Pour(int32_t InSource, int32_t InTarget);
    // Appends a record, dropping the oldest beyond UndoInfo::MAX_CACHE_COUNT_I.
    void AddUndoInfo(ContainerData* InSource, ContainerData* InTarget, int32_t InCount);
    // Reverts the newest record and drops it.
    UndoAnswer Undo();

    bool IsWon() const;
    bool IsDeadLock() const;

    // Gives every container and record back to its pool.
    void Release();

    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

private:
    const PlayingLevelData* level_;
    mutable DeadLockTest deadLock_;
};

} // namespace game
