// The integer helpers of the Bezier tweens: binomial coefficients and partial factorials.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace game {

class MathUtil {
public:
    // n over m, exact in 64-bit steps; 1 for m == n; 0 with an error line for m > n.
    static int64_t GetCmn(int32_t m, int32_t n);
    // n * (n - 1) * ... * (m + 1), or 1 when m >= n; wraps modulo 2^32 like the 32-bit original.
    static int32_t Factorial_n_to_mPlus1(int32_t n, int32_t m);
    // n!, or 1 when n <= 0; wraps modulo 2^32 like the 32-bit original.
    static int32_t Factorial(int32_t n);

    // The point at p of the Bezier curve through the control points (start first, end last):
    // the sum of GetCmn(i, n) (1 - p)^(n - i) p^i P_i, powers in floats; p is not limited.
    template <class V> static V BezierPoint(const std::vector<V>& points, float p) {
        V sum(0.0f);
        if (points.empty()) return sum;
        const auto n = static_cast<int32_t>(points.size()) - 1;
        for (int32_t i = 0; i <= n; ++i) {
            const float weight = static_cast<float>(GetCmn(i, n)) * std::pow(1.0f - p, static_cast<float>(n - i)) *
                                 std::pow(p, static_cast<float>(i));
            sum += weight * points[static_cast<size_t>(i)];
        }
        return sum;
    }
};

} // namespace game
