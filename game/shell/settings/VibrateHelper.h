// The game's vibration presets, let through to the device only while the vibration setting is on.
#pragma once

#include <cstdint>

namespace game {

class VibrateHelper {
public:
    static inline int32_t IntervalLong = 70;
    static inline int32_t StrengthLong = 120;
    static inline int32_t IslandInterval = 25;

    static void DoVibrator(int32_t InInterval, int32_t InStrength);
    static void DoVibratorLong() { DoVibrator(IntervalLong, StrengthLong); }
    static void DoIslandHitVibrate() { DoVibrator(IslandInterval, StrengthLong); }
    static void SetVibrateParam(int32_t InInterval, int32_t InStrength) {
        IntervalLong = InInterval;
        StrengthLong = InStrength;
    }
};

} // namespace game
