// The record of one pour (source, target, nuts moved), pooled; the game data keeps at most
// MAX_CACHE_COUNT_I of them for undo.
#pragma once

#include <cstdint>

namespace game {

class ContainerData;

class UndoInfo {
public:
    static constexpr int32_t MAX_CACHE_COUNT_I = 64;

    ContainerData* Source = nullptr;
    ContainerData* Target = nullptr;
    int32_t Count = 0;

    static UndoInfo* Get(ContainerData* InSource, ContainerData* InTarget, int32_t InCount);
    void Release();

    static int32_t PoolCountActive();
    // Everything the class keeps between calls, in one object; a test starts it afresh with
    // engine::Seam<game::UndoInfo::State>::Reset().
    struct State;

private:
    UndoInfo() = default;
    friend struct UndoInfoPool;
};

} // namespace game
