// The parsed level being played: capacities, the largest and smallest of them, the starting nuts
// and locked nuts of every container. One shared record, overwritten by every parse.
#pragma once

#include <cstdint>
#include <vector>

namespace game {

class PlayingLevelData {
public:
    std::vector<int32_t> Capacities;
    int32_t MaxCapacity = 0;
    int32_t MinCapacity = 2147483647;
    std::vector<std::vector<int32_t>> Containers;
    std::vector<int32_t> LockLayerCounts;

    void Clear();

    // The record every parse of the running game overwrites (the completion test reads its
    // MaxCapacity).
    static PlayingLevelData& Shared();
};

} // namespace game
