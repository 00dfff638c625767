// The board's dead-lock test: no container's top run can go anywhere useful. It only lights the
// undo and add-container hints (the puzzle has no losing state). Its working sets are kept between
// tests, so a test after every pour allocates nothing but its colour keys.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "game/framework/util/ReadOnlyList.h"

namespace game {

class ContainerData;

class DeadLockTest {
public:
    // The board in order; `InHasExtra` when its last container is the extra one. A won board is
    // never dead-locked.
    bool IsDeadLock(const std::vector<ContainerData*>& InContainers, bool InHasExtra, bool InIsWon);

    // The length of the run of `InNutId` at the top of the nuts; 0 for none.
    static int32_t GetTopSameColorNutNum(int32_t InNutId, const ReadOnlyList<int32_t>& InRoFillers);

private:
    // Free room by top colour, the empty room added to every colour.
    std::unordered_map<int32_t, int32_t> restTotalDic;
    std::vector<const ContainerData*> checkContainerList;
    std::vector<const ContainerData*> emptyContainerList;
};

} // namespace game
