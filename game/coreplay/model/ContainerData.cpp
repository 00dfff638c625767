/*
 * Keeps one bolt's nuts, capacity, lock count and flags in step. The moves themselves are worked
 * out by PourRule; the methods here add null and self checks, refresh the flags, log refusals and
 * raise events. Instances leave the pool as raw pointers through Get or Clone and stay active
 * until Release. CheckIsSingle has to run before CheckIsComplete, which reads its result, and
 * completeness is measured against the shared level's MaxCapacity.
 */
#include "game/coreplay/model/ContainerData.h"

#include <algorithm>
#include <memory>

#include "engine/core/SeamImpl.h"
#include "game/coreplay/model/LevelTextUtil.h"
#include "game/coreplay/model/PlayingLevelData.h"
#include "game/coreplay/model/PourRule.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/util/ObjectPool.h"

namespace game {

// The factory uses new because the constructor is private, out of reach of make_unique.
struct ContainerData::State {
    ObjectPool<std::unique_ptr<ContainerData>> pool{
        ContainerData::POOL_CAPACITY_I, [] { return std::unique_ptr<ContainerData>(new ContainerData()); }};
};

struct ContainerDataPool {
    static ObjectPool<std::unique_ptr<ContainerData>>* Instance() {
        return &engine::Seam<ContainerData::State>::Get().pool;
    }
};

ContainerData::ContainerData() {
    fillers.reserve(FILLER_ROOM);
}

ContainerData* ContainerData::Get(int32_t InMaxCapacity, int32_t InCapacity,
                                  const std::vector<int32_t>* InFillers) {
    // release() gives up the unique_ptr's ownership, so the caller has to end the use with
    // Release().
    ContainerData* c = ContainerDataPool::Instance()->Get().release();
    if (InMaxCapacity < InCapacity) {
        LogUtil::LogError("Container's maxCapacity must be no less than it's capacity", LogModule::Coreplay);
        InMaxCapacity = InCapacity;
    }
    c->MaxCapacity = InMaxCapacity;
    c->Capacity = InCapacity;
    // Capacity is set first because AddFiller checks against it. Without a list, both flags stay
    // false.
    if (InFillers != nullptr) c->AddFiller(*InFillers);
    return c;
}

ContainerData* ContainerData::Get(int32_t InMaxCapacity, std::string_view InRecordData) {
    ContainerData* c = ContainerDataPool::Instance()->Get().release();
    c->MaxCapacity = InMaxCapacity;
    const size_t comma = InRecordData.find(',');
    int32_t capacity = 0;
    // Exactly one comma and a readable capacity are needed; "3,1,1" gives an empty container at
    // the maximum capacity.
    if (comma == std::string_view::npos || InRecordData.find(',', comma + 1) != std::string_view::npos ||
        !LevelTextUtil::ParseInt(InRecordData.substr(0, comma), capacity)) {
        c->Capacity = InMaxCapacity;
    } else {
        c->Capacity = std::min(capacity, InMaxCapacity);
        LevelTextUtil::IntPieces(InRecordData.substr(comma + 1), c->fillers);
    }
    // The flags follow the nuts read, like every other way of filling a container.
    c->CheckIsSingle();
    c->CheckIsComplete();
    return c;
}

void ContainerData::AddFiller(const std::vector<int32_t>& InFillers) {
    // All or nothing: a list that does not fit adds no nut. A negative capacity counts as 0, as
    // the cast would turn it into a huge one.
    if (fillers.size() + InFillers.size() > static_cast<size_t>(std::max(Capacity, 0))) {
        LogUtil::LogError("Filler count over than the container's capacity", LogModule::Coreplay);
        return;
    }
    fillers.insert(fillers.end(), InFillers.begin(), InFillers.end());
    CheckIsSingle();
    CheckIsComplete();
}

int32_t ContainerData::PourIn(ContainerData* InContainer) {
    // Pouring a container into itself would never end.
    if (InContainer == nullptr || InContainer == this) return 0;
    const int32_t moved = PourRule::Pour(*InContainer, *this);
    if (moved == PourRule::kRefused) return 0;
    // The source has just lost a nut, so it cannot be complete and needs no check.
    InContainer->IsComplete = false;
    CheckIsSingle();
    InContainer->CheckIsSingle();
    CheckIsComplete();
    return moved;
}

bool ContainerData::Revert(ContainerData* InContainer, int32_t InCount) {
    // This container is the pour's source and InContainer its target. The null test comes first
    // because CanRevert takes a reference.
    if (InContainer == nullptr || InContainer == this || !PourRule::CanRevert(*this, *InContainer, InCount)) {
        LogUtil::LogError("Recorded mistake undoInfo", LogModule::Coreplay);
        return false;
    }
    PourRule::Revert(*this, *InContainer, InCount);
    CheckIsSingle();
    InContainer->CheckIsSingle();
    CheckIsComplete();
    InContainer->CheckIsComplete();
    // Raised once both containers and their flags are final, so a handler on either sees the
    // finished state.
    OnDataDirty.Invoke(this);
    InContainer->OnDataDirty.Invoke(InContainer);
    return true;
}

void ContainerData::AddCapacity(int32_t InCount) {
    // Added in 64 bits so that a large increase cannot overflow and slip under the maximum.
    if (static_cast<int64_t>(Capacity) + InCount <= MaxCapacity) {
        Capacity += InCount;
        OnCapacityChanged.Invoke(Capacity);
        return;
    }
    LogUtil::LogErrorFormat(
        "Can't increase container's capacity over than it's maxCapacity, container index: {0}, "
        "original capacity: {1}, max capacity: {2}, increase: {3}",
        LogModule::Coreplay, Index, Capacity, MaxCapacity, InCount);
}

void ContainerData::UnlockNextLayer() {
    PourRule::UnlockNextLayer(*this);
}

void ContainerData::CheckIsSingle() {
    IsSingleColor = PourRule::IsSingle(*this);
}

void ContainerData::CheckIsComplete() {
    IsComplete = PourRule::IsComplete(*this, IsSingleColor, PlayingLevelData::Shared().MaxCapacity);
}

// Handlers are not copied, and the copy needs its own Release.
ContainerData* ContainerData::Clone() const {
    ContainerData* c = ContainerDataPool::Instance()->Get().release();
    c->Index = Index;
    c->MaxCapacity = MaxCapacity;
    c->Capacity = Capacity;
    c->fillers = fillers;
    c->LockLayerCount = LockLayerCount;
    c->IsSingleColor = IsSingleColor;
    c->IsComplete = IsComplete;
    return c;
}

void ContainerData::Release() {
    // clear() keeps the vector's reserved room for the next user.
    fillers.clear();
    LockLayerCount = 0;
    IsComplete = false;
    IsSingleColor = false;
    OnCapacityChanged.Clear();
    OnDataDirty.Clear();
    // The pool owns the object from here on. Index keeps its old value until Init.
    ContainerDataPool::Instance()->Release(std::unique_ptr<ContainerData>(this));
}

int32_t ContainerData::PoolCountActive() {
    return ContainerDataPool::Instance()->CountActive();
}

} // namespace game

HEXISLE_SEAM(game::ContainerData::State);
