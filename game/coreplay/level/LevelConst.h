// Constants of the level lists: files, bundles, the loop configuration and the level numbers at
// which the guides end and special levels are offered.
#pragma once

#include <cstdint>

namespace game {

struct LevelConst {
    static constexpr int32_t LEVEL_VERSION = 1;
    static constexpr int32_t LEVEL_COUNT_PER_CONFIG_I = 100;
    static constexpr const char* MAIN_ADDRESS_PREFIX_S = "listlevels/mainlevel";
    static constexpr const char* SPECIAL_ADDRESS_PREFIX_S = "listlevels/speciallevel";
    static constexpr const char* LOOP_CONFIG_NAME_S = "0LoopConfig.json";
    static constexpr int32_t PLAY_GUIDE_LEVEL_I = 2;
    static constexpr int32_t HOME_GUIDE_LEVEL_I = 3;
    static constexpr int32_t SPECIAL_START_LEVEL = 8;
    static constexpr int32_t SPECIAL_LEVEL_INTERVAL = 5;

    // Colour ids index the game's nut colour table.
    static constexpr int32_t COLOR_COUNT_I = 12;
    // A bolt has at most this many nut places.
    static constexpr int32_t MAX_CAPACITY_I = 8;
};

} // namespace game
