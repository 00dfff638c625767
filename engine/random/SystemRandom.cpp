#include "engine/random/SystemRandom.h"

namespace engine {
namespace {

// The generator is defined on 32-bit two's-complement arithmetic; large seeds make sums pass
// 2^31, which signed C++ arithmetic may not do, so every step is done wide and wrapped here.
int32_t Wrap(int64_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

int32_t Sub(int32_t a, int32_t b) {
    return Wrap(static_cast<int64_t>(a) - b);
}

int32_t AddBigIfNegative(int32_t v) {
    return v < 0 ? Wrap(static_cast<int64_t>(v) + SystemRandom::MBIG) : v;
}

} // namespace

SystemRandom::SystemRandom(int32_t seed) {
    const int32_t subtraction = seed == INT32_MIN ? MBIG : (seed < 0 ? -seed : seed);
    int32_t mj = Sub(MSEED, subtraction);
    seedArray_[55] = mj;
    int32_t mk = 1;
    for (int32_t i = 1; i < 55; ++i) {
        const int32_t ii = (21 * i) % 55;
        seedArray_[ii] = mk;
        mk = AddBigIfNegative(Sub(mj, mk));
        mj = seedArray_[ii];
    }
    for (int32_t k = 1; k < 5; ++k) {
        for (int32_t i = 1; i < 56; ++i) {
            seedArray_[i] = AddBigIfNegative(Sub(seedArray_[i], seedArray_[1 + (i + 30) % 55]));
        }
    }
    inext_ = 0;
    inextp_ = 21;
}

int32_t SystemRandom::InternalSample() {
    if (++inext_ >= 56) inext_ = 1;
    if (++inextp_ >= 56) inextp_ = 1;
    int32_t r = Sub(seedArray_[inext_], seedArray_[inextp_]);
    if (r == MBIG) --r;
    r = AddBigIfNegative(r);
    seedArray_[inext_] = r;
    return r;
}

double SystemRandom::NextDouble() {
    return InternalSample() * (1.0 / MBIG);
}

int32_t SystemRandom::Next() {
    return InternalSample();
}

int32_t SystemRandom::Next(int32_t maxValue) {
    return Next(0, maxValue);
}

int32_t SystemRandom::Next(int32_t minValue, int32_t maxValue) {
    const double sample = NextDouble();
    if (maxValue <= minValue) return minValue;
    // The range may exceed MBIG (e.g. INT32_MIN..INT32_MAX); the product stays below it in 64 bits.
    const int64_t range = static_cast<int64_t>(maxValue) - minValue;
    return Wrap(minValue + static_cast<int64_t>(sample * static_cast<double>(range)));
}

} // namespace engine
