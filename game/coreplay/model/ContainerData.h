// One container (bolt) of the board: its nuts bottom first, its capacities and locked bottom nuts,
// the pour rule between two containers, the undo of a pour, and the single-colour and complete
// flags. The board (Board.h) records its pours. Instances come from a pool and go back to it with
// Release. Main thread only.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "game/framework/util/ReadOnlyList.h"

namespace game {

class ContainerData {
public:
    static constexpr int32_t POOL_CAPACITY_I = 32;
    static constexpr size_t FILLER_ROOM = 16;

    int32_t MaxCapacity = 0;
    int32_t Capacity = 0;
    int32_t Index = 0;
    int32_t LockLayerCount = 0;
    bool IsSingleColor = false;
    bool IsComplete = false;
    std::vector<int32_t> fillers;
    // What other modules read: Count, the indexer and LastItem (the top nut).
    const ReadOnlyList<int32_t> RoFillers{fillers};
    engine::Event<int32_t> OnCapacityChanged;
    engine::Event<ContainerData*> OnDataDirty;

    static ContainerData* Get(int32_t InMaxCapacity, int32_t InCapacity,
                              const std::vector<int32_t>* InFillers = nullptr);
    // From a record text "capacity,colour_colour_...".
    static ContainerData* Get(int32_t InMaxCapacity, std::string_view InRecordData);

    bool IsEmpty() const { return fillers.empty(); }
    bool IsFull() const { return static_cast<int32_t>(fillers.size()) == Capacity; }
    bool CanAddCapacity() const { return Capacity < MaxCapacity; }

    void AddFiller(const std::vector<int32_t>& InFillers);
    void Init(int32_t InIndex) { Index = InIndex; }
    void SetLock(int32_t InLockLayerCount) { LockLayerCount = InLockLayerCount; }
    // Pours from InContainer into this one; the number of nuts moved, 0 when nothing moves.
    int32_t PourIn(ContainerData* InContainer);
    // Takes InCount nuts back from InContainer, which received them from this one. False, with
    // nothing changed, when the board no longer matches the record.
    bool Revert(ContainerData* InContainer, int32_t InCount);
    void AddCapacity(int32_t InCount);
    void UnlockNextLayer();
    void CheckIsSingle();
    void CheckIsComplete();
    ContainerData* Clone() const;
    void Release();

    static int32_t PoolCountActive();
    // Everything the class keeps between calls, in one object; a test starts it afresh with
    // engine::Seam<game::ContainerData::State>::Reset().
    struct State;

    ContainerData(const ContainerData&) = delete;
    ContainerData& operator=(const ContainerData&) = delete;

private:
    ContainerData();
    friend struct ContainerDataPool;
};

} // namespace game
