// The gold box's fixed numbers: the coins of one box and how many won levels fill each box (the
// first four from a list, every later one the same).
#pragma once

#include <array>
#include <cstdint>

namespace game {

struct GoldBoxConst {
    static constexpr int32_t REWARDED_GOLD_COINS = 100;
    static constexpr std::array<int32_t, 4> FIXED_LEVEL_TO_OPEN_GOLD_BOX_LIST = {6, 6, 9, 9};
    static constexpr int32_t FIXED_LEVELS_TO_OPEN_GOLD_BOX = 12;
};

} // namespace game
