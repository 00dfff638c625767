/*
 * Converts between clock times and whole counts from startTime(), and turns spans into text.
 * Counts drop what is left over, so converting there and back gives the start of the unit and not
 * the original moment.
 */
#include "game/framework/time/DateTimeUtil.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/text/Format.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/util/StringBuilderPool.h"

namespace game {

// Rounds toward zero: half a second before the epoch gives 0, not -1.
int64_t DateTimeUtil::ToData_Seconds(engine::DateTime t) {
    return (t - startTime()).Ticks() / engine::TimeSpan::TicksPerSecond;
}

engine::DateTime DateTimeUtil::DataParse_Seconds(int64_t n) {
    return startTime().AddTicks(n * engine::TimeSpan::TicksPerSecond);
}

int32_t DateTimeUtil::ToData_Days(engine::DateTime t) {
    return (t - startTime()).Days();
}

engine::DateTime DateTimeUtil::DataParse_Days(int32_t n) {
    return startTime().AddTicks(static_cast<int64_t>(n) * engine::TimeSpan::TicksPerDay);
}

// 7 January 2023 is day 6, so week 0; 8 January is day 7, so week 1. Division rounds toward zero,
// so the six days before day 0 count as week 0 too.
int32_t DateTimeUtil::ToData_Weeks(engine::DateTime t) {
    return ToData_Days(t) / 7;
}

// Months from January 2023 as 0: March 2024 is 1 * 12 + 3 - 1 = 14. The day is ignored, so the way
// back gives the first of the month.
int32_t DateTimeUtil::ToData_Month(engine::DateTime t) {
    return (t.Year() - 2023) * 12 + t.Month() - 1;
}

engine::DateTime DateTimeUtil::DataParse_Month(int32_t n) {
    return startTime().AddMonths(n);
}

engine::TimeSpan DateTimeUtil::ConverSecondsToSpan(double seconds) {
    // Must come first: NaN > 0 is false, so the choice of bound below would take it for a negative
    // value.
    if (std::isnan(seconds)) return engine::TimeSpan::Zero();
    if (const auto span = engine::TimeSpan::FromSeconds(seconds)) return *span;
    const engine::TimeSpan bound = seconds > 0 ? engine::TimeSpan::MaxValue() : engine::TimeSpan::MinValue();
    LogUtil::LogWarning(
        engine::Format("TimeSpan maxValue: {0}, but you want to create: {1}.", bound.TotalSeconds(), seconds),
        LogModule::DateTimeUtil);
    return bound;
}

std::string DateTimeUtil::GetTimeCountDownString(engine::TimeSpan span) {
    if (span.TotalSeconds() >= 3600)
        return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
    // Tested in ticks, so a span of less than a second below zero is caught as well.
    if (span.Ticks() < 0) return "00:00";
    return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

std::string DateTimeUtil::GetTimeCountDownString(int64_t seconds) {
    return GetTimeCountDownString(engine::TimeSpan::FromWholeSeconds(seconds));
}

std::string DateTimeUtil::ToString(engine::TimeSpan span, int32_t digit) {
    if (digit == 3) return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
    if (digit == 2) return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
    return engine::Format(engine::CultureInfo::InvariantCulture(), "{0}", span.TotalSeconds());
}

// The result is later than t in every case: midnight itself gives the next midnight.
engine::DateTime DateTimeUtil::NextDayMidnight(engine::DateTime t) {
    return t.Date().AddTicks(engine::TimeSpan::TicksPerDay);
}

// Shows the two largest units from the first that isn't zero and drops the rest: two days and a
// second is "2D0H". Less than a second leaves the text empty.
std::string DateTimeUtil::ToStringWithDay(engine::TimeSpan span) {
    StringBuilderPool::Builder sb = StringBuilderPool::Get();
    if (span.Days() != 0) {
        *sb += fmt::format("{}D{}H", span.Days(), span.Hours());
    } else if (span.Hours() != 0) {
        *sb += fmt::format("{}H{}M", span.Hours(), span.Minutes());
    } else if (span.Minutes() != 0) {
        *sb += fmt::format("{}M{}S", span.Minutes(), span.Seconds());
    } else if (span.Seconds() != 0) {
        *sb += fmt::format("{}S", span.Seconds());
    }
    return StringBuilderPool::ReleaseAndToString(std::move(sb));
}

} // namespace game
