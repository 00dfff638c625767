#include "tools/levelgen/LevelCurve.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {
namespace {

// The sawtooth of ten: relief at 1 and 10, a climb through the middle, the hard pair at 8 and 9.
constexpr std::array<double, 10> kPlaceFactor = {0.82, 0.92, 0.96, 1.0, 1.03, 1.06, 1.1, 1.24, 1.3, 0.76};

} // namespace

double LevelCurve::Ramp(int32_t level) {
    // From about 8 at the first levels to 55 at level 1000, rising fastest early.
    const double x = std::max(0, level) / 1000.0;
    return 8.0 + 47.0 * std::pow(x, 0.6);
}

double LevelCurve::MainTarget(int32_t level) {
    return Ramp(level) * kPlaceFactor[static_cast<size_t>(PlaceInTen(level) - 1)];
}

double LevelCurve::SpecialTarget(int32_t special) {
    return 1.15 * Ramp(SpecialOfferLevel(special));
}

} // namespace game
