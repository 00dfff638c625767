// Reads one level line ("capacities_counts|random|seed or containers|lock") into a level record:
// fixed lines give the containers outright, random lines are dealt by the seeded shuffle. Lines
// that are malformed are refused with the reason, never read out of range.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/coreplay/model/PlayingLevelData.h"

namespace game {

class LevelLineParser {
public:
    // Fills `out` and returns true; on a malformed line returns false with the reason in `error`
    // and leaves `out` untouched.
    static bool Parse(std::string_view line, PlayingLevelData& out, std::string& error);

    // The seeded shuffle of a random line: colour i appears counts[i] times, dealt bottom first
    // into the containers in capacity order. Exposed for the level tools.
    static std::vector<int32_t> ShuffleNuts(const std::vector<int32_t>& colorCounts, int32_t seed);
};

} // namespace game
