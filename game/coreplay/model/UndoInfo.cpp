/*
 * Lends undo records from a pool held in a seam. Get releases a record from its unique_ptr, so the
 * caller holds a raw pointer until Release wraps it again and gives it back.
 */
#include "game/coreplay/model/UndoInfo.h"

#include <memory>

#include "engine/core/SeamImpl.h"
#include "game/framework/util/ObjectPool.h"

namespace game {

struct UndoInfo::State {
    // The factory uses new because the constructor is private: State, a nested type, may call it,
    // while std::make_unique could not.
    ObjectPool<std::unique_ptr<UndoInfo>> pool{UndoInfo::MAX_CACHE_COUNT_I,
                                               [] { return std::unique_ptr<UndoInfo>(new UndoInfo()); }};
};

struct UndoInfoPool {
    static ObjectPool<std::unique_ptr<UndoInfo>>* Instance() {
        return &engine::Seam<UndoInfo::State>::Get().pool;
    }
};

UndoInfo* UndoInfo::Get(ContainerData* InSource, ContainerData* InTarget, int32_t InCount) {
    UndoInfo* u = UndoInfoPool::Instance()->Get().release();
    u->Source = InSource;
    u->Target = InTarget;
    u->Count = InCount;
    return u;
}

void UndoInfo::Release() {
    Source = nullptr;
    Target = nullptr;
    Count = 0;
    UndoInfoPool::Instance()->Release(std::unique_ptr<UndoInfo>(this));
}

int32_t UndoInfo::PoolCountActive() {
    return UndoInfoPool::Instance()->CountActive();
}

} // namespace game

HEXISLE_SEAM(game::UndoInfo::State);
