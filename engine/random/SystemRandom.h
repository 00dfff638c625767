// The subtractive lagged-Fibonacci generator the game's level shuffle and draws are defined by:
// the same seed gives the same sequence on every platform, bit for bit.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

class SystemRandom {
public:
    static constexpr int32_t MBIG = 2147483647;
    static constexpr int32_t MSEED = 161803398;

    explicit SystemRandom(int32_t seed);

    // A raw value in [0, MBIG).
    int32_t InternalSample();
    // A value in [0, 1).
    double NextDouble();
    // A value in [0, MBIG).
    int32_t Next();
    // A value in [0, maxValue); 0 for maxValue <= 0.
    int32_t Next(int32_t maxValue);
    // A value in [minValue, maxValue); minValue when maxValue <= minValue.
    int32_t Next(int32_t minValue, int32_t maxValue);

private:
    std::array<int32_t, 56> seedArray_{};
    int32_t inext_ = 0;
    int32_t inextp_ = 21;
};

} // namespace engine
