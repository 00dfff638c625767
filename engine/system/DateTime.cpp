/*
 * A date is kept as one tick count, and calendar parts are worked out from it on demand:
 * DaysFromCivil turns a date into a day number and CivilFromDays turns it back. Both must use the
 * same day zero, or dates would shift on a round trip. The system clock reaches a DateTime through
 * SystemNow and FromTm, while Now first asks the replaceable function held by Source. Formatting
 * walks a pattern run by run, after the standard one-letter forms have been turned into patterns.
 */
#include "engine/system/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "engine/text/CultureInfo.h"

namespace engine {

namespace {

// Days from 0001-01-01 to the civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last. For 2024-02-29, y becomes 2023.
    y -= m <= 2 ? 1 : 0;
    // 400 years always have 146097 days. The subtraction makes the division round down for
    // negative years as well.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day within the March-based year, from 0. For 29 February the month term is 11, so (153 * 11
    // + 2) / 5 + 28 = 337 + 28 = 365.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + 719162; // 1970-01-01 is day 719162 from 0001-01-01
}

struct Civil {
    int32_t year, month, day;
};

// The inverse of DaysFromCivil. Day 0 gives z = 306, yoe = 0, doy = 306 and mp = 10, which is
// January; the year then moves up by one, to 0001-01-01.
Civil CivilFromDays(int64_t days) {
    const int64_t z = days - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take out the leap days met so far in the era, so that dividing by 365 does
    // not run ahead at the end of a year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int32_t>(yoe + era * 400 + (m <= 2 ? 1 : 0)), static_cast<int32_t>(m),
            static_cast<int32_t>(d)};
}

// Empty until a source is set, which Now takes as a sign to use the system clock. A static inside
// the function exists from its first use, whatever the order in which other globals start.
std::function<DateTime()>& Source() {
    static std::function<DateTime()> source;
    return source;
}

DateTime FromTm(const std::tm& tm, int64_t subSecondTicks) {
    return DateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec)
        .AddTicks(subSecondTicks);
}

DateTime SystemNow(bool local) {
    const auto now = std::chrono::system_clock::now();
    const auto sinceEpoch = now.time_since_epoch();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // What is left of the second, in ticks of 100 ns: 123,456,789 ns become 1,234,567. It is
    // negative for a clock before 1970, and then counted as 0.
    const int64_t sub =
        std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() % 1'000'000'000 / 100;
    std::tm tm{};
    if (local) {
        localtime_r(&seconds, &tm);
    } else {
        gmtime_r(&seconds, &tm);
    }
    return FromTm(tm, sub < 0 ? 0 : sub);
}

} // namespace

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Year and month must be clamped before this line: DaysInMonth gives 0 for a month outside
    // 1-12, which would leave clamp with an upper bound below its lower one. 31 February 2023
    // becomes the 28th.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    // The time parts are not clamped but carry over: 60 seconds become the next minute.
    ticks_ = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::Now() {
    return Source() ? Source()() : SystemNow(true);
}
// A clock source does not affect this, since it supplies local time.
DateTime DateTime::UtcNow() {
    return SystemNow(false);
}
// An empty function brings the system clock back.
void DateTime::SetClockSource(std::function<DateTime()> localNow) {
    Source() = std::move(localNow);
}
bool DateTime::IsLeapYear(int32_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
    static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int32_t DateTime::Year() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).year;
}
int32_t DateTime::Month() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).month;
}
int32_t DateTime::Day() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).day;
}

int32_t DateTime::DayOfYear() const {
    const int64_t days = ticks_ / TimeSpan::TicksPerDay;
    return static_cast<int32_t>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounded to whole milliseconds, so adding 0.0004 s changes nothing; AddTicks takes finer
    // steps.
    return DateTime(ticks_ +
                    static_cast<int64_t>(std::llround(seconds * 1000.0)) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddDays(double days) const {
    return DateTime(ticks_ +
                    static_cast<int64_t>(std::llround(days * 86'400'000.0)) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMonths(int32_t months) const {
    const Civil c = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    // Months counted through from year 0, so a carry or a borrow needs no special case. January
    // 2024 plus 1 is 2024 * 12 + 0 + 1 = 24289, which splits into year 2024 and remainder 1,
    // February.
    const int64_t total = static_cast<int64_t>(c.year) * 12 + (c.month - 1) + months;
    const int32_t year = static_cast<int32_t>(total / 12);
    const int32_t month = static_cast<int32_t>(total % 12) + 1;
    const int32_t day = std::min(c.day, DaysInMonth(year, month));
    return DateTime(DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay);
}

TimeSpan DateTime::LocalUtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff counts seconds east of UTC: 20,700 become 345 minutes, or +05:45.
    return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) / 60 * TimeSpan::TicksPerMinute);
}

std::string DateTime::ToString(std::string_view spec, const CultureInfo& culture) const {
    return ToString(spec, culture, LocalUtcOffset());
}

std::string DateTime::ToString(std::string_view spec, const CultureInfo& culture, TimeSpan utcOffset) const {
    // The culture's patterns come back through this function, so they must not be empty or "G"
    // themselves, or the calls would not end.
    if (spec.empty() || spec == "G")
        return ToString(culture.shortDatePattern, culture) + " " + ToString(culture.longTimePattern, culture);
    // A lone "d" is therefore the short date; as a day number, d needs other characters beside it
    // in the pattern.
    if (spec == "d") return ToString(culture.shortDatePattern, culture);
    if (spec == "T") return ToString(culture.longTimePattern, culture);
    if (spec == "s") return ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss", culture);
    const Civil c = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    std::string out;
    for (size_t i = 0; i < spec.size();) {
        const char ch = spec[i];
        size_t run = 1;
        while (i + run < spec.size() && spec[i + run] == ch)
            ++run;
        auto two = [&](int32_t v) { return run >= 2 ? fmt::format("{:02}", v) : fmt::format("{}", v); };
        switch (ch) {
        case 'y':
            out += run >= 4 ? fmt::format("{:04}", c.year) : fmt::format("{:02}", c.year % 100);
            break;
        case 'M':
            out += two(c.month);
            break;
        case 'd':
            out += two(c.day);
            break;
        case 'H':
            out += two(Hour());
            break;
        case 'h':
            // On a 12-hour clock, hours 0 and 12 are both written 12, and 13 is written 1.
            out += two(Hour() % 12 == 0 ? 12 : Hour() % 12);
            break;
        case 'm':
            out += two(Minute());
            break;
        case 's':
            out += two(Second());
            break;
        case 'f':
            // All seven digits are written and then cut, not rounded: a quarter second is 2500000,
            // and "fff" takes 250.
            out +=
                fmt::format("{:07}", ticks_ % TimeSpan::TicksPerSecond).substr(0, std::min<size_t>(run, 7));
            break;
        case 't':
            out += Hour() < 12 ? culture.amDesignator : culture.pmDesignator;
            break;
        case 'z': {
            const int64_t minutes = utcOffset.Ticks() / TimeSpan::TicksPerMinute;
            // The sign is written apart, so hours and minutes come from the absolute value: -210
            // gives "-", 3 and 30.
            const int64_t whole = minutes < 0 ? -minutes : minutes;
            out += minutes < 0 ? '-' : '+';
            out += run >= 2 ? fmt::format("{:02}", whole / 60) : fmt::format("{}", whole / 60);
            if (run >= 3) out += fmt::format(":{:02}", whole % 60);
            break;
        }
        // The text up to the closing quote is copied unread; without one, the rest of the pattern
        // is. This case moves i itself and skips the step by run at the end of the loop.
        case '\'': {
            const size_t close = spec.find('\'', i + 1);
            const size_t end = close == std::string_view::npos ? spec.size() : close;
            out += spec.substr(i + 1, end - i - 1);
            i = close == std::string_view::npos ? spec.size() : close + 1;
            continue;
        }
        default:
            // Separators and unknown letters stand for themselves, at their full count.
            out.append(run, ch);
            break;
        }
        i += run;
    }
    return out;
}

std::string DateTime::ToString() const {
    return ToString("G", CultureInfo::CurrentCulture());
}

} // namespace engine
