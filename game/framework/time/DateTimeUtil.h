// Time counted against the game's own epoch, 2023-01-01 00:00:00 local time (a Sunday, so week
// counts change at the midnight between Saturday and Sunday), and countdown and span texts.
#pragma once

#include <cstdint>
#include <string>

#include "engine/system/DateTime.h"
#include "engine/system/TimeSpan.h"

namespace game {

class DateTimeUtil {
public:
    static engine::DateTime startTime() { return engine::DateTime(2023, 1, 1); }

    static int64_t ToData_Seconds(engine::DateTime t);
    static engine::DateTime DataParse_Seconds(int64_t n);
    static int32_t ToData_Days(engine::DateTime t);
    static engine::DateTime DataParse_Days(int32_t n);
    static int32_t ToData_Weeks(engine::DateTime t);
    static int32_t ToData_Month(engine::DateTime t);
    static engine::DateTime DataParse_Month(int32_t n);

    // Beyond the span's range the nearest end with a warning; not a number gives the zero span.
    static engine::TimeSpan ConverSecondsToSpan(double seconds);
    // HH:MM:SS from an hour on (hours within the day), MM:SS below, "00:00" when negative.
    static std::string GetTimeCountDownString(engine::TimeSpan span);
    static std::string GetTimeCountDownString(int64_t seconds);
    // digit 3: HH:MM:SS, 2: MM:SS, else the total seconds in as many places as needed.
    static std::string ToString(engine::TimeSpan span, int32_t digit);
    static engine::DateTime NextDayMidnight(engine::DateTime t);
    // 2D5H, 3H0M, 4M9S, 7S, or the empty text.
    static std::string ToStringWithDay(engine::TimeSpan span);
};

} // namespace game
