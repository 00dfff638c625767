// The engine's general pseudo-random generator: seedable, with integer ranges that exclude their
// maximum, float ranges that include both ends, and a value in [0, 1].
#pragma once

#include <array>
#include <cstdint>

namespace engine {

class Random {
public:
    // Seeded from the clock and address entropy, so separate runs differ.
    Random();
    explicit Random(uint32_t seed);

    void InitState(uint32_t seed);

    // min <= x < max; for max < min, max < x <= min; min when equal.
    int32_t Range(int32_t min, int32_t max);
    // Between min and max, both included, in either order.
    float Range(float min, float max);
    // In [0, 1], both included.
    float value();
    uint32_t NextUInt();

    // The generator shared by engine code that has no generator of its own (the desktop
    // program seeds it from --seed).
    static Random& Shared();
    // Everything the class keeps between calls, in one object; a test starts it afresh with
    // engine::Seam<engine::Random::State>::Reset().
    struct State;

private:
    std::array<uint32_t, 4> state_{};
};

} // namespace engine
