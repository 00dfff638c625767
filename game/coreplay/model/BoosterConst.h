// The boosters: what a new player holds and what one rewarded video grants.
#pragma once

#include <cstdint>

namespace game {

struct BoosterConst {
    static constexpr int32_t UNDO_DEFAULT_COUNT = 5;
    static constexpr int32_t EXTRA_CONTAINER_DEFAULT_COUNT = 2;
    static constexpr int32_t UNDO_AD_REWARD_COUNT = 5;
    static constexpr int32_t EXTRA_CONTAINER_AD_REWARD_COUNT = 1;
};

} // namespace game
