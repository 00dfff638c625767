/*
 * Looks for an unfinished container whose whole top run of one colour could find room elsewhere.
 * One pass sorts containers into empty and part-filled ones and sums free room by top colour; a
 * second weighs each run against that room and stops at the first that fits.
 */
#include "game/coreplay/model/DeadLockTest.h"

#include "game/coreplay/model/ContainerData.h"

namespace game {

bool DeadLockTest::IsDeadLock(const std::vector<ContainerData*>& InContainers, bool InHasExtra,
                              bool InIsWon) {
    restTotalDic.clear();
    checkContainerList.clear();
    emptyContainerList.clear();
    if (InIsWon) return false;
    const auto count = static_cast<int32_t>(InContainers.size());
    int32_t emptyRoom = 0;
    for (int32_t i = 0; i < count; ++i) {
        const ContainerData* c = InContainers[static_cast<size_t>(i)];
        if (c->IsComplete) continue;
        // The extra bolt before its first slot is no room at all.
        if (InHasExtra && i == count - 1 && c->Capacity == 0) continue;
        if (c->IsEmpty()) {
            emptyContainerList.push_back(c);
            emptyRoom += c->Capacity;
            continue;
        }
        checkContainerList.push_back(c);
        // A full container adds 0 here but still creates its colour's key, so the empty room below
        // reaches that colour too.
        restTotalDic[c->RoFillers.LastItem()] += c->Capacity - c->RoFillers.Count();
    }
    for (auto& [color, room] : restTotalDic)
        room += emptyRoom;
    for (const ContainerData* c : checkContainerList) {
        const int32_t top = c->RoFillers.LastItem();
        const int32_t run = GetTopSameColorNutNum(top, c->RoFillers);
        const int32_t nuts = c->RoFillers.Count();
        int32_t room = restTotalDic[top];
        // A one-colour stack gains nothing by moving into an empty bolt of its own size.
        if (c->IsSingleColor)
            for (const ContainerData* e : emptyContainerList)
                if (e->Capacity == c->Capacity) room -= e->Capacity;
        // The container's own free room is taken back out of the sum. With capacity 4, 3 nuts, a
        // run of 2 and one like-coloured neighbour with 1 free, room is 2 and 3 - 4 + 2 = 1, too
        // little for the run.
        if (nuts - c->Capacity + room >= run) return false;
    }
    return true;
}

int32_t DeadLockTest::GetTopSameColorNutNum(int32_t InNutId, const ReadOnlyList<int32_t>& InRoFillers) {
    int32_t run = 0;
    for (int32_t i = InRoFillers.Count() - 1; i >= 0 && InRoFillers[i] == InNutId; --i)
        ++run;
    return run;
}

} // namespace game
