// Makes the shipped level lists: for each level number it deals the planned shapes with several
// seeds, scores the solvable deals, and keeps the one closest to the level's target on the
// difficulty curve whose board no earlier level of the list has. The same master seed always gives
// the same files, byte for byte, with any number of threads.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "tools/levelgen/LevelPlan.h"
#include "tools/levelgen/LevelScore.h"
#include "tools/levelgen/LevelSolver.h"

namespace game {

struct GeneratedLevel {
    std::string Line;
    double Target = 0.0;
    LevelScore Score;
    int32_t Empties = 0;
    int32_t Layout = -1;
    int32_t SeedsTried = 0;
    uint64_t Signature = 0;
};

class LevelGenerator {
public:
    // The master seed of the shipped levels in content/.
    static constexpr uint32_t SHIPPED_SEED = 20261230u;
    static constexpr int64_t PROVE_BUDGET = 200000;
    static constexpr int64_t MINIMAL_BUDGET = 300000;
    // Special boards are large; each kept special level has proven minimal moves.
    static constexpr int64_t SPECIAL_MINIMAL_BUDGET = 1500000;
    static constexpr int32_t SEEDS_PER_SHAPE = 8;
    static constexpr int32_t SPECIAL_SEEDS_PER_SHAPE = 2;
    // Deals scored in full (minimal moves, every random game) after the quick estimate.
    static constexpr int32_t FULL_SCORES = 4;
    static constexpr int32_t SPECIAL_FULL_SCORES = 6;
    // Main levels not replayed when the list loops: the loop stays in the late levels.
    static constexpr int32_t MAIN_NO_LOOP_COUNT = 800;
    static constexpr int32_t SPECIAL_NO_LOOP_COUNT = 100;

    // The scored deals of one level, closest to its target first; empty when none was solvable.
    static std::vector<GeneratedLevel> Candidates(LevelListKind kind, int32_t level, uint32_t masterSeed);

    // The deal a list takes for a level: the first of its candidates whose board the list does not
    // have yet; a special level also avoids `lastLayout`, the layout of the one before, if it can.
    // nullptr when every candidate's board is taken.
    static const GeneratedLevel* Pick(const std::vector<GeneratedLevel>& candidates,
                                      const std::unordered_set<uint64_t>& seen, int32_t lastLayout);

    // Levels 1 to `count` of a list, on `threads` threads.
    static std::vector<GeneratedLevel> GenerateList(LevelListKind kind, int32_t count, uint32_t masterSeed,
                                                    int32_t threads);

    // The level's proven moves (minimal within `minimalBudget` states, else the proof's), its
    // random-play win rate and hidden nuts, and the difficulty they make.
    static LevelScore Score(const PlayingLevelData& data, int64_t minimalBudget);

    // The text of a level file: one line per level, each ended by a line feed.
    static std::string FileText(const std::vector<GeneratedLevel>& levels);
    // The generator's record of a list: one line per level with its target and score.
    static std::string RecordText(const std::vector<GeneratedLevel>& levels, uint32_t masterSeed);
    static std::string LoopConfigText(LevelListKind kind);
    static int32_t LevelCount(LevelListKind kind);
    static double TargetOf(LevelListKind kind, int32_t level);
    // "listlevels/mainlevel" or "listlevels/speciallevel".
    static std::string BundleFolder(LevelListKind kind);
};

} // namespace game
