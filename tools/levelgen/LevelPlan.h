// What a generated level of a given number is made of: its capacities, colour counts and lock
// flag, with difficulty rising with the number. Main levels grow in colours, capacity, locks and
// mixed capacities; special levels cycle through the special board layouts.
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

    // The line for a seed: "capacities_counts|true|seed|lock".
    std::string LineFor(int32_t seed) const;
};

class LevelPlan {
public:
    // `relax` counts how often the seeds of this plan failed: 1 drops the locks, 2 and more add an
    // empty container each.
    static LevelSpec For(LevelListKind kind, int32_t level, int32_t relax, engine::Random& random);

    // Levels in each shipped list.
    static constexpr int32_t MAIN_LEVEL_COUNT = 1000;
    static constexpr int32_t SPECIAL_LEVEL_COUNT = 200;
};

} // namespace game
