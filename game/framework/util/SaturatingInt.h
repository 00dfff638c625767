// Sums of stored or configured counts that stop at the ends of int32_t instead of overflowing:
// a count read from a record or a configuration can sit anywhere in its range.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

// a + b, held within [lowest, highest] of int32_t.
constexpr int32_t SaturatingAdd(int32_t a, int64_t b) {
    const int64_t sum = static_cast<int64_t>(a) + std::clamp<int64_t>(b, std::numeric_limits<int32_t>::min() * 2LL,
                                                                      std::numeric_limits<int32_t>::max() * 2LL);
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// a - b, held within the same range.
constexpr int32_t SaturatingSub(int32_t a, int32_t b) {
    return SaturatingAdd(a, -static_cast<int64_t>(b));
}

} // namespace game
