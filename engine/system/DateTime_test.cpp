/*
 * Checks DateTime's calendar parts, arithmetic, clock source and formatting, then TimeSpan's parts
 * and range. Expected values are fixed dates or tick counts, except where the real clock or the
 * local zone is read; there the tests ask for a bound or for agreement between two calls. The
 * clock source is shared by the whole program, so the test that sets it also clears it.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/system/DateTime.h"
#include "engine/text/CultureInfo.h"
#include "engine/text/Format.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

TEST(DateTimeTest, CalendarPartsAndTicks) {
    // A leap day puts the leap rule and the March-based day count to the test: it is day 31 + 29 =
    // 60 of its year.
    const DateTime t(2024, 2, 29, 13, 5, 9, 250);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.Hour(), 13);
    EXPECT_EQ(t.Minute(), 5);
    EXPECT_EQ(t.Second(), 9);
    EXPECT_EQ(t.Millisecond(), 250);
    EXPECT_EQ(t.DayOfYear(), 60);
    EXPECT_EQ(t.DayOfWeek(), engine::DayOfWeek::Thursday);
    EXPECT_EQ(DateTime(2023, 1, 1).DayOfWeek(), engine::DayOfWeek::Sunday);
    EXPECT_EQ(DateTime(2023, 12, 31).DayOfYear(), 365);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000LL); // the Unix epoch in ticks
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
}

TEST(DateTimeTest, ArithmeticAcrossMonthsAndYears) {
    // 31 January has no counterpart in February, so the day drops to 29.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 1, 1).AddMonths(14), DateTime(2024, 3, 1));
    // Going back past January borrows from the year.
    EXPECT_EQ(DateTime(2023, 3, 1).AddMonths(-3), DateTime(2022, 12, 1));
    EXPECT_EQ(DateTime(2023, 12, 31, 23, 59, 59).AddSeconds(1), DateTime(2024, 1, 1));
    // Half a day back from midnight is noon of the day before.
    EXPECT_EQ(DateTime(2023, 1, 1).AddDays(-0.5), DateTime(2022, 12, 31, 12));
    EXPECT_EQ((DateTime(2023, 1, 2) - DateTime(2023, 1, 1)).TotalHours(), 24.0);
    EXPECT_EQ(DateTime(2023, 5, 6, 7, 8, 9).Date(), DateTime(2023, 5, 6));
}

TEST(DateTimeTest, ClockSourceAndFormatting) {
    DateTime::SetClockSource([] { return DateTime(2030, 6, 7, 8, 9, 10); });
    EXPECT_EQ(DateTime::Now(), DateTime(2030, 6, 7, 8, 9, 10));
    // Without this, later calls of Now would still answer 2030.
    DateTime::SetClockSource(nullptr);
    EXPECT_GT(DateTime::Now().Year(), 2020);
    const auto& enUs = *engine::CultureInfo::GetCultureInfo("en-US");
    const DateTime t(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(t.ToString("d", enUs), "3/5/2024");
    EXPECT_EQ(t.ToString("G", enUs), "3/5/2024 2:07:09 PM");
    EXPECT_EQ(t.ToString("G", engine::CultureInfo::InvariantCulture()), "03/05/2024 14:07:09");
    // The pattern has colons of its own; those after the first belong to it.
    EXPECT_EQ(engine::Format("{0:yyyy-MM-dd HH:mm:ss}", t), "2024-03-05 14:07:09");
    EXPECT_EQ(t.ToString("s", enUs), "2024-03-05T14:07:09");
}

TEST(DateTimeTest, OffsetFromUtcIsWrittenWithSignHoursAndMinutes) {
    const auto& inv = engine::CultureInfo::InvariantCulture();
    const DateTime t(2024, 3, 5, 14, 7, 9);
    // The offsets cover zero, both signs, half hours and two-digit hours. For -210 minutes the
    // sign appears once, and zz and z leave the 30 minutes out.
    struct Case {
        int64_t minutes;
        const char* zzz;
        const char* zz;
        const char* z;
    } const cases[] = {
        {0, "+00:00", "+00", "+0"},     {330, "+05:30", "+05", "+5"}, {-210, "-03:30", "-03", "-3"},
        {-600, "-10:00", "-10", "-10"}, {840, "+14:00", "+14", "+14"},
    };
    for (const Case& c : cases) {
        const TimeSpan offset(c.minutes * TimeSpan::TicksPerMinute);
        // The unquoted T is copied as it is, and "sszzz" splits into two runs where the letter
        // changes.
        EXPECT_EQ(t.ToString("yyyy-MM-ddTHH:mm:sszzz", inv, offset), std::string("2024-03-05T14:07:09") + c.zzz);
        EXPECT_EQ(t.ToString("zz", inv, offset), c.zz);
        EXPECT_EQ(t.ToString("z", inv, offset), c.z);
    }
    // Without a given offset, the local zone's.
    EXPECT_EQ(t.ToString("zzz", inv), t.ToString("zzz", inv, DateTime::LocalUtcOffset()));
    EXPECT_EQ(DateTime::LocalUtcOffset().Ticks() % TimeSpan::TicksPerMinute, 0);
}

TEST(TimeSpanTest, PartsTotalsAndRange) {
    const TimeSpan span(1, 2, 3, 4);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    // 86400 + 7200 + 180 + 4 seconds.
    EXPECT_EQ(span.TotalSeconds(), 93784.0);
    EXPECT_EQ(span.ToString(), "1.02:03:04");
    // A negative span has one sign in front, not one per part.
    EXPECT_EQ((-TimeSpan(0, 0, 5)).ToString(), "-00:00:05");
    EXPECT_EQ(TimeSpan::FromSeconds(1.5)->Ticks(), 15'000'000);
    // 1e30 seconds are far more ticks than 64 bits can count, and NaN is no number at all; each
    // gives an empty result instead of a wrapped one.
    EXPECT_FALSE(TimeSpan::FromSeconds(1e30).has_value());
    EXPECT_FALSE(TimeSpan::FromSeconds(-1e30).has_value());
    EXPECT_FALSE(TimeSpan::FromSeconds(std::nan("")).has_value());
}

} // namespace
