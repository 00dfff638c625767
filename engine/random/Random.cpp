/*
 * Expands a 32-bit seed into four state words, steps them with xoshiro128**, and shapes the raw
 * output into ranges. Both constructors end in InitState, and NextUInt is what advances the
 * sequence, so the float draws cost one step each. Shared hands out a generator held in the Seam,
 * which starts from a fixed seed whenever its State is rebuilt.
 */
#include "engine/random/Random.h"

#include <algorithm>
#include <chrono>

#include "engine/core/SeamImpl.h"

namespace engine {
namespace {

// splitmix64: spreads one seed over the whole state so nearby seeds give unrelated sequences.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Needs k from 1 to 31, since k = 0 would shift by the full 32 bits, which is undefined.
uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

constexpr uint32_t kDefaultSharedSeed = 0x5EED5EEDu;

} // namespace

Random::Random() {
    const auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    InitState(static_cast<uint32_t>(now ^ (now >> 32) ^ reinterpret_cast<uintptr_t>(this)));
}

Random::Random(uint32_t seed) {
    InitState(seed);
}

void Random::InitState(uint32_t seed) {
    uint64_t x = seed;
    const uint64_t a = SplitMix(x);
    const uint64_t b = SplitMix(x);
    state_ = {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
              static_cast<uint32_t>(b >> 32)};
    // An all-zero state would stay zero under the shifts and xors of NextUInt, so one bit is
    // forced on.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

// xoshiro128**
uint32_t Random::NextUInt() {
    const uint32_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
}

int32_t Random::Range(int32_t min, int32_t max) {
    // Equal bounds return without drawing, so the sequence does not move.
    if (min == max) return min;
    const bool down = max < min;
    const int64_t lo = down ? max : min;
    // Widened to 64 bits because INT32_MIN to INT32_MAX spans 4294967295. Range(-3, 4) has span 7
    // and offsets 0 to 6, giving -3 to 3; Range(10, 7) has lo 7 and span 3, and the extra 1 gives
    // 8 to 10.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(down ? min : max) - lo);
    // Multiply-shift maps 32 random bits onto the span without a modulo's bias toward low values.
    const uint64_t offset = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int32_t>(down ? lo + 1 + static_cast<int64_t>(offset)
                                     : lo + static_cast<int64_t>(offset));
}

float Random::Range(float min, float max) {
    const double v = static_cast<double>(value());
    const double r = static_cast<double>(min) + (static_cast<double>(max) - min) * v;
    // Narrowing to float can round past an end, so the result is clamped, with the bounds ordered
    // first.
    return std::clamp(static_cast<float>(r), std::min(min, max), std::max(min, max));
}

float Random::value() {
    // Dividing by the largest 32-bit value, not 2^32, is what lets 1.0 come out.
    return static_cast<float>(static_cast<double>(NextUInt()) / 4294967295.0);
}

struct Random::State {
    Random shared{kDefaultSharedSeed};
};

Random& Random::Shared() {
    return Seam<Random::State>::Get().shared;
}

} // namespace engine

// The host's, not the run's: a run's end keeps it.
HEXISLE_SEAM_KEPT(engine::Random::State);
