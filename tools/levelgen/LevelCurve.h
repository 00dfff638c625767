// The difficulty the shipped levels aim at: one continuous ramp by level number with a sawtooth
// of ten (a breather at the first and tenth level of each ten, the hard levels at the eighth and
// ninth), and the special levels following the ramp at the main level where each is offered.
#pragma once

#include <cstdint>

namespace game {

class LevelCurve {
public:
    // The ramp alone, in difficulty units (see LevelScore::DifficultyOf).
    static double Ramp(int32_t level);
    // Where a main level sits in its ten: 1 to 10.
    static int32_t PlaceInTen(int32_t level) { return (level - 1) % 10 + 1; }
    static bool IsBreather(int32_t level) { return PlaceInTen(level) == 1 || PlaceInTen(level) == 10; }
    static bool IsSpike(int32_t level) { return PlaceInTen(level) == 8 || PlaceInTen(level) == 9; }
    // The ramp times the level's place in its ten.
    static double MainTarget(int32_t level);

    // Special level k is offered after main level 8 + 5(k - 1) is won.
    static int32_t SpecialOfferLevel(int32_t special) { return 8 + 5 * (special - 1); }
    // A special level is a harder level for a bigger reward: a little above the ramp where it is offered.
    static double SpecialTarget(int32_t special);
};

} // namespace game
