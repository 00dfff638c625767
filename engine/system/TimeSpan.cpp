/*
 * Turns seconds into ticks with a range check, and ticks into text from their unsigned magnitude
 * with the sign written first.
 */
#include "engine/system/TimeSpan.h"

#include <cmath>

#include <fmt/format.h>

namespace engine {

std::optional<TimeSpan> TimeSpan::FromSeconds(double seconds) {
    const double ticks = seconds * static_cast<double>(TicksPerSecond);
    // 2^63 itself does not fit; -2^63 does.
    if (std::isnan(ticks) || ticks >= 9223372036854775808.0 || ticks < -9223372036854775808.0)
        return std::nullopt;
    // The cast drops any part of a tick, toward zero.
    return TimeSpan(static_cast<int64_t>(ticks));
}

std::string TimeSpan::ToString() const {
    const bool negative = ticks_ < 0;
    // Negating as unsigned also covers INT64_MIN, whose magnitude has no int64_t form.
    const uint64_t t = negative ? uint64_t(0) - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    const uint64_t days = t / TicksPerDay;
    const uint64_t fraction = t % TicksPerSecond;
    std::string out = negative ? "-" : "";
    if (days > 0) out += fmt::format("{}.", days);
    out += fmt::format("{:02}:{:02}:{:02}", t / TicksPerHour % 24, t / TicksPerMinute % 60,
                       t / TicksPerSecond % 60);
    // Seven digits because a second has 10,000,000 ticks: 15,000,000 ticks give
    // "00:00:01.5000000".
    if (fraction > 0) out += fmt::format(".{:07}", fraction);
    return out;
}

std::string TimeSpan::ToString(std::string_view, const CultureInfo&) const {
    return ToString();
}

} // namespace engine
