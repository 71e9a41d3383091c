#pragma once

#include "text/moneytext.h"

#include <cstdint>

namespace quillet {

// A DateValue split into its whole days and its time of day.
struct DayAndTime
{
    std::int64_t day = 0;
    int milliseconds = 0; // 0 to 86399999
};

// The whole days of the value (towards zero) and its fraction's magnitude to the nearest millisecond,
// so -1.25 is 29 December 1899, 06:00. A time that would round up to the next midnight stays at
// 23:59:59.999, keeping the date the value's whole days.
DayAndTime SplitDateValue(DateValue date);

CalendarDate DateFromDayNumber(std::int64_t day);
// 0 for Sunday to 6 for Saturday.
int WeekdayOf(std::int64_t day);

} // namespace quillet
