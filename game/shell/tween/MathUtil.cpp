#include "game/shell/tween/MathUtil.h"

#include "game/framework/log/LogUtil.h"

namespace game {

int64_t MathUtil::GetCmn(int32_t m, int32_t n) {
    if (m == n) return 1;
    if (m > n) {
        LogUtil::LogError("Error in GetCmn", LogModule::MathUtil);
        return 0;
    }
    // C(m + k, k) from C(m + k - 1, k - 1): every step divides exactly. A coefficient too large
    // for 64 bits is refused like a bad pair instead of overflowing.
    int64_t result = 1;
    const int64_t k = static_cast<int64_t>(n) - m;
    for (int64_t i = 1; i <= k; ++i) {
        int64_t product = 0;
        if (__builtin_mul_overflow(result, static_cast<int64_t>(m) + i, &product)) {
            LogUtil::LogError("Error in GetCmn", LogModule::MathUtil);
            return 0;
        }
        result = product / i;
    }
    return result;
}

int32_t MathUtil::Factorial_n_to_mPlus1(int32_t n, int32_t m) {
    if (m >= n) return 1;
    uint32_t result = 1;
    for (int64_t i = n; i > m; --i) result *= static_cast<uint32_t>(i);
    return static_cast<int32_t>(result);
}

int32_t MathUtil::Factorial(int32_t n) {
    if (n <= 0) return 1;
    return Factorial_n_to_mPlus1(n, 0);
}

} // namespace game
