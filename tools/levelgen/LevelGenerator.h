// Makes the shipped level lists: for each level number it plans the level, tries seeds in a fixed
// order until the seeded deal is proven solvable, and writes the level files and loop
// configurations. The same master seed always gives the same files, byte for byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelgen/LevelPlan.h"
#include "tools/levelgen/LevelSolver.h"

namespace game {

struct GeneratedLevel {
    std::string Line;
    int32_t Relax = 0;
    int32_t SeedsTried = 0;
    LevelSolver::Result Proof;
};

class LevelGenerator {
public:
    // The master seed of the shipped levels in content/.
    static constexpr uint32_t SHIPPED_SEED = 20261230u;
    static constexpr int64_t PROVE_BUDGET = 200000;
    static constexpr int32_t SEEDS_PER_PLAN = 48;
    static constexpr int32_t MAX_RELAX = 4;
    // Leading main levels that are not replayed when the list loops.
    static constexpr int32_t MAIN_NO_LOOP_COUNT = 20;

    // An empty line when no seed of any relaxation gave a solvable level.
    static GeneratedLevel Generate(LevelListKind kind, int32_t level, uint32_t masterSeed);

    // The text of a level file: one line per level, each ended by a line feed.
    static std::string FileText(const std::vector<GeneratedLevel>& levels);
    static std::string LoopConfigText(LevelListKind kind);
    static int32_t LevelCount(LevelListKind kind);
    // "listlevels/mainlevel" or "listlevels/speciallevel".
    static std::string BundleFolder(LevelListKind kind);
};

} // namespace game
