#include "game/coreplay/model/UndoInfo.h"

#include <memory>

#include "game/framework/util/ObjectPool.h"

namespace game {

struct UndoInfoPool {
    using Pool = ObjectPool<std::unique_ptr<UndoInfo>>;
    static std::unique_ptr<Pool>& Instance() {
        static std::unique_ptr<Pool> pool = Make();
        return pool;
    }
    static std::unique_ptr<Pool> Make() {
        return std::make_unique<Pool>(UndoInfo::MAX_CACHE_COUNT_I,
                                      [] { return std::unique_ptr<UndoInfo>(new UndoInfo()); });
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

void UndoInfo::ResetForTests() {
    UndoInfoPool::Instance() = UndoInfoPool::Make();
}

} // namespace game
