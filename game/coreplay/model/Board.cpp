/*
 * Carries out pours and undos on the containers and keeps a bounded history of them. Pour asks
 * BoardRule whether the move is allowed, moves the nuts, records the move and then has the rule
 * judge the result; Undo takes records back from the newest end.
 */
#include "game/coreplay/model/Board.h"

#include "game/coreplay/model/ContainerData.h"
#include "game/coreplay/model/PlayingLevelData.h"
#include "game/coreplay/model/UndoInfo.h"

namespace game {

// Only a pointer is kept, so the level record must outlive the board and go on describing the same
// level.
Board::Board(const PlayingLevelData& InLevel) : level_(&InLevel) {}

Board::~Board() {
    Release();
}

ContainerData* Board::ExtraContainer() const {
    return containers.size() > level_->Containers.size() ? containers.back() : nullptr;
}

int32_t Board::LevelMaxCapacity() const {
    return level_->MaxCapacity;
}

PourAnswer Board::Pour(int32_t InSource, int32_t InTarget) {
    if (!BoardRule::IsMove(containers, InSource, InTarget)) return {};
    ContainerData* source = containers[static_cast<size_t>(InSource)];
    ContainerData* target = containers[static_cast<size_t>(InTarget)];
    const int32_t moved = target->PourIn(source);
    if (moved <= 0) return {};
    AddUndoInfo(source, target, moved);
    return BoardRule::Answer(containers, InTarget, moved, LevelMaxCapacity());
}

void Board::AddUndoInfo(ContainerData* InSource, ContainerData* InTarget, int32_t InCount) {
    // The oldest record goes back to its pool before its pointer is erased, or it would be lost.
    if (static_cast<int32_t>(undoInfos.size()) >= UndoInfo::MAX_CACHE_COUNT_I) {
        undoInfos.front()->Release();
        undoInfos.erase(undoInfos.begin());
    }
    undoInfos.push_back(UndoInfo::Get(InSource, InTarget, InCount));
}

UndoAnswer Board::Undo() {
    if (undoInfos.empty()) return UndoAnswer::NoRecord;
    UndoInfo* newest = undoInfos.back();
    const bool reverted = newest->Source->Revert(newest->Target, newest->Count);
    // A record the board refuses is dropped all the same, so the next undo can still work.
    newest->Release();
    undoInfos.pop_back();
    return reverted ? UndoAnswer::Undone : UndoAnswer::Refused;
}

bool Board::IsWon() const {
    return BoardRule::IsWon(containers, LevelMaxCapacity());
}

bool Board::IsDeadLock() const {
    return deadLock_.IsDeadLock(containers, ExtraContainer() != nullptr, IsWon());
}

// Both lists are emptied after the release, so the destructor can follow an explicit call without
// releasing anything twice.
void Board::Release() {
    for (ContainerData* c : containers)
        c->Release();
    containers.clear();
    for (UndoInfo* u : undoInfos)
        u->Release();
    undoInfos.clear();
}

} // namespace game
