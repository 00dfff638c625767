// The compact board the level tools search and play on: fixed-size nut stacks that the board
// model's own pour rule (PourRule.h) runs on unchanged.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/coreplay/model/PlayingLevelData.h"

namespace game {

// The nuts of one container; a bolt holds at most 8, so a fixed array does.
struct NutStack {
    std::array<int8_t, 8> v{};
    int32_t n = 0;
    size_t size() const { return static_cast<size_t>(n); }
    int8_t back() const { return v[static_cast<size_t>(n - 1)]; }
    int8_t operator[](int32_t i) const { return v[static_cast<size_t>(i)]; }
    void push_back(int8_t c) { v[static_cast<size_t>(n++)] = c; }
    void pop_back() { --n; }
};

struct Box {
    int32_t Capacity = 0;
    int32_t LockLayerCount = 0;
    NutStack fillers;
};

// The level's starting board, containers in level order.
inline std::vector<Box> StartBoard(const PlayingLevelData& level) {
    std::vector<Box> boxes(level.Containers.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        boxes[i].Capacity = level.Capacities[i];
        boxes[i].LockLayerCount = level.LockLayerCounts[i];
        for (const int32_t c : level.Containers[i])
            boxes[i].fillers.push_back(static_cast<int8_t>(c));
    }
    return boxes;
}

} // namespace game
