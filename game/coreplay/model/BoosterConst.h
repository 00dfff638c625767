// The boosters a new player starts with.
#pragma once

#include <cstdint>

namespace game {

struct BoosterConst {
    static constexpr int32_t UNDO_DEFAULT_COUNT = 5;
    static constexpr int32_t EXTRA_CONTAINER_DEFAULT_COUNT = 2;
};

} // namespace game
