// A length of time in ticks of 100 ns, with its parts (days, hours within the day, ...) and totals.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class CultureInfo;

// The signed tick count is the whole state; parts and totals are computed from it on request, so
// they cannot disagree.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    // The int64_t units widen each product to 64 bits. Parts need not stay in their usual range: 0
    // hours, 90 minutes, 0 seconds makes 01:30:00.
    constexpr TimeSpan(int32_t hours, int32_t minutes, int32_t seconds)
        : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    constexpr TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds)
        : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                 seconds * TicksPerSecond) {}

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    // Empty when the value is not a number or does not fit.
    static std::optional<TimeSpan> FromSeconds(double seconds);
    // No range check, unlike FromSeconds: the product must fit int64_t, about 922 billion seconds
    // either way.
    static constexpr TimeSpan FromWholeSeconds(int64_t seconds) { return TimeSpan(seconds * TicksPerSecond); }

    constexpr int64_t Ticks() const { return ticks_; }
    // Division truncates toward zero, so the parts of a negative span carry its sign: minus 90
    // minutes has Hours -1 and Minutes -30. The largest day count, about 10.7 million, fits
    // int32_t.
    constexpr int32_t Days() const { return static_cast<int32_t>(ticks_ / TicksPerDay); }
    constexpr int32_t Hours() const { return static_cast<int32_t>(ticks_ / TicksPerHour % 24); }
    constexpr int32_t Minutes() const { return static_cast<int32_t>(ticks_ / TicksPerMinute % 60); }
    constexpr int32_t Seconds() const { return static_cast<int32_t>(ticks_ / TicksPerSecond % 60); }
    constexpr int32_t Milliseconds() const {
        return static_cast<int32_t>(ticks_ / TicksPerMillisecond % 1000);
    }
    // Totals measure the whole length and keep the fraction: 90 minutes is 1.5 TotalHours, while
    // Hours is 1.
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    // No range check here or below: results must stay within int64_t, and MinValue has no
    // negation.
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    // Compares ticks_; the defaulted form also supplies ==.
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // [-][d.]hh:mm:ss[.fffffff]
    std::string ToString() const;
    // The overload FormatArg picks, so a TimeSpan can stand in a composite format; specifier and
    // culture do not affect the text.
    std::string ToString(std::string_view spec, const CultureInfo& culture) const;

private:
    int64_t ticks_ = 0;
};

} // namespace engine
