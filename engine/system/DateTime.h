// A local date-time without time zone in ticks of 100 ns from 0001-01-01 00:00:00, with calendar
// parts and arithmetic, and "now" read through a clock source that tests can set.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/system/TimeSpan.h"

namespace engine {

class CultureInfo;

enum class DayOfWeek : int32_t { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
    // Out-of-range parts are clamped into the calendar (month 1-12, day within the month).
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
             int32_t second = 0, int32_t millisecond = 0);

    // The local date-time now: the clock source's when one is set, else the system clock in the
    // local time zone.
    static DateTime Now();
    static DateTime UtcNow();
    static void SetClockSource(std::function<DateTime()> localNow);

    static int32_t DaysInMonth(int32_t year, int32_t month);
    static bool IsLeapYear(int32_t year);

    constexpr int64_t Ticks() const { return ticks_; }
    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t Hour() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int32_t Minute() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int32_t Second() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int32_t Millisecond() const {
        return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
    }
    int32_t DayOfYear() const;
    engine::DayOfWeek DayOfWeek() const;
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay); }

    DateTime AddTicks(int64_t ticks) const { return DateTime(ticks_ + ticks); }
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;
    // Calendar months; the day is clamped to the new month's length.
    DateTime AddMonths(int32_t months) const;
    DateTime AddYears(int32_t years) const { return AddMonths(years * 12); }

    DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return DateTime(ticks_ - span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // Standard "d" (short date), "T" (long time), "G"/"" (both), "s" (sortable), or a custom
    // pattern of yyyy yy MM M dd d HH H hh h mm m ss s fff tt, the offset from UTC as zzz (+hh:mm),
    // zz (+hh) or z (+h), and quoted literals. The offset is the local zone's (LocalUtcOffset).
    std::string ToString(std::string_view spec, const CultureInfo& culture) const;
    // The same with a given offset from UTC for z, zz and zzz.
    std::string ToString(std::string_view spec, const CultureInfo& culture, TimeSpan utcOffset) const;
    // The local time zone's offset from UTC now, in whole minutes.
    static TimeSpan LocalUtcOffset();
    std::string ToString() const;

private:
    int64_t ticks_ = 0;
};

} // namespace engine
