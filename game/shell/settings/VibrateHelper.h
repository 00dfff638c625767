// The game's vibration presets; a vibration goes to the device only while the player's vibration
// setting is on.
#pragma once

#include <cstdint>

namespace game {

class VibrateHelper {
public:
    static inline int32_t IntervalLong = 70;
    static inline int32_t StrengthLong = 120;
    static inline int32_t IslandInterval = 25;

    static void DoVibrator(int32_t InInterval, int32_t InStrength);
    // A completed bolt.
    static void DoVibratorLong() { DoVibrator(IntervalLong, StrengthLong); }
    // The island's build button.
    static void DoIslandHitVibrate() { DoVibrator(IslandInterval, StrengthLong); }
    static void SetVibrateParam(int32_t InInterval, int32_t InStrength) {
        IntervalLong = InInterval;
        StrengthLong = InStrength;
    }
};

} // namespace game
