/*
 * Pins the edges of the conversions and texts: both sides of the epoch, the ends of the span's
 * range, and the values where a text changes its form. Expected log lines are counted too, so a
 * missing or extra warning fails.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "game/framework/time/DateTimeUtil.h"
#include "engine/log/testing/LogCapture.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using game::DateTimeUtil;

TEST(DateTimeUtilTest, CountsAgainstTheEpoch) {
    EXPECT_EQ(DateTimeUtil::ToData_Seconds(DateTime(2023, 1, 1, 0, 1, 30)), 90);
    EXPECT_EQ(DateTimeUtil::DataParse_Seconds(90), DateTime(2023, 1, 1, 0, 1, 30));
    // The last minute of the first week, then the first moment of the second.
    EXPECT_EQ(DateTimeUtil::ToData_Weeks(DateTime(2023, 1, 7, 23, 59)), 0);
    EXPECT_EQ(DateTimeUtil::ToData_Weeks(DateTime(2023, 1, 8)), 1);
    EXPECT_EQ(DateTimeUtil::ToData_Month(DateTime(2024, 3, 15)), 14);
    EXPECT_EQ(DateTimeUtil::DataParse_Month(14), DateTime(2024, 3, 1));
    // Noon on 31 December is half a day before the epoch and noon on 30 December a day and a half;
    // both round toward zero.
    EXPECT_EQ(DateTimeUtil::ToData_Days(DateTime(2022, 12, 31, 12)), 0);
    EXPECT_EQ(DateTimeUtil::ToData_Days(DateTime(2022, 12, 30, 12)), -1);
    EXPECT_EQ(DateTimeUtil::DataParse_Days(31), DateTime(2023, 2, 1));
    EXPECT_EQ(DateTimeUtil::NextDayMidnight(DateTime(2023, 12, 31, 18, 30)), DateTime(2024, 1, 1));
}

TEST(DateTimeUtilTest, ConverSecondsToSpanStaysInRange) {
    testsupport::LogCapture log;
    // A tick is 100 ns, so 90.5 s is 90.5 * 10,000,000 ticks.
    EXPECT_EQ(DateTimeUtil::ConverSecondsToSpan(90.5).Ticks(), 905'000'000);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(DateTimeUtil::ConverSecondsToSpan(1e30), TimeSpan::MaxValue());
    // The largest 64-bit tick count, 9223372036854775807, is about 922337203685.4775 seconds.
    EXPECT_TRUE(
        log.Contains("[DateTimeUtil]: TimeSpan maxValue: 922337203685.4775, but you want to create: 1E+30."));
    EXPECT_EQ(DateTimeUtil::ConverSecondsToSpan(-1e30), TimeSpan::MinValue());
    EXPECT_EQ(DateTimeUtil::ConverSecondsToSpan(-std::numeric_limits<double>::infinity()),
              TimeSpan::MinValue());
    // One warning each for 1e30, -1e30 and minus infinity; NaN below adds none.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
    EXPECT_EQ(DateTimeUtil::ConverSecondsToSpan(std::nan("")), TimeSpan::Zero());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
}

TEST(DateTimeUtilTest, CountdownAndSpanTexts) {
    // 3599 is the last value without hours, and 25 hours shows that whole days are dropped.
    const std::pair<int64_t, const char*> countdowns[] = {{65, "01:05"},   {3661, "01:01:01"},
                                                          {-5, "00:00"},   {0, "00:00"},
                                                          {3599, "59:59"}, {25 * 3600, "01:00:00"}};
    for (const auto& [seconds, text] : countdowns)
        EXPECT_EQ(DateTimeUtil::GetTimeCountDownString(seconds), text) << seconds;
    EXPECT_EQ(DateTimeUtil::ToString(TimeSpan(1, 2, 3), 3), "01:02:03");
    EXPECT_EQ(DateTimeUtil::ToString(TimeSpan(1, 2, 3), 2), "02:03");
    // Any digit other than 2 or 3 gives the total in seconds, here 60 + 30.
    EXPECT_EQ(DateTimeUtil::ToString(TimeSpan(0, 1, 30), 0), "90");
    EXPECT_EQ(DateTimeUtil::ToString(*TimeSpan::FromSeconds(90.5), 1), "90.5");
    // Three arguments are hours, minutes and seconds; four put days first. Parts may exceed their
    // unit: 26 hours become 1D2H.
    const std::pair<TimeSpan, const char*> spans[] = {
        {TimeSpan(26, 0, 0), "1D2H"},   {TimeSpan(0, 90, 0), "1H30M"},
        {TimeSpan(2, 5, 0, 0), "2D5H"}, {TimeSpan(2, 0, 0, 1), "2D0H"},
        {TimeSpan(3, 0, 0), "3H0M"},    {TimeSpan(0, 4, 9), "4M9S"},
        {TimeSpan(0, 0, 7), "7S"},      {TimeSpan(), ""}};
    for (const auto& [span, text] : spans)
        EXPECT_EQ(DateTimeUtil::ToStringWithDay(span), text);
}

} // namespace
