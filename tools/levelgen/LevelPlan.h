// What a generated level of a given number may be made of: the shapes (capacities, colour counts,
// lock flag) the generator deals with several seeds each. Main levels climb in blocks of twenty or
// more levels of one capacity and colour count, with the empty bolts as the lever for the hard
// levels and the breathers; special levels may take any of the special board layouts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/random/Random.h"

namespace game {

enum class LevelListKind { Main, Special };

struct LevelSpec {
    std::vector<int32_t> Capacities;  // filled containers first, then the empty ones
    std::vector<int32_t> ColorCounts; // by colour id; 0 for colours not used
    bool Locked = false;
    int32_t Empties = 0;
    int32_t Layout = -1; // special levels: the index of their board layout

    // The line for a seed: "capacities_counts|true|seed|lock".
    std::string LineFor(int32_t seed) const;
};

class LevelPlan {
public:
    // A run of main levels that share one capacity and colour count.
    struct Block {
        int32_t FirstLevel;
        int32_t Colors;
        int32_t Capacity;
    };

    // The special board layouts: largest capacity and the number of containers of the board, which
    // counts the extra container the game appends.
    struct SpecialLayout {
        int32_t Capacity;
        int32_t BoardContainers;
    };

    static std::vector<LevelSpec> Shapes(LevelListKind kind, int32_t level, engine::Random& random);

    // The first main levels teach the game with boards players have already met; nullptr beyond.
    static const char* TutorialLine(int32_t level);

    static const std::vector<Block>& MainBlocks();
    static Block MainBlockOf(int32_t level);
    // Locked levels come in gently: one in twenty at first, on small boards, at most one in five late.
    static bool MainLocked(int32_t level);
    static const std::vector<SpecialLayout>& SpecialLayouts();

    // From this main level on the late game asks for thought: two empty bolts wherever the early
    // game offered three, the hard pair one or two colours more than its block, breathers on three.
    static constexpr int32_t LATE_FROM = 501;

    // Levels in each shipped list.
    static constexpr int32_t MAIN_LEVEL_COUNT = 1000;
    static constexpr int32_t SPECIAL_LEVEL_COUNT = 200;
};

} // namespace game
