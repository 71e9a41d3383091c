/*
 * Converts between stored date texts and whole day numbers.
 */
#include "report/daynumber.h"

#include "text/moneytext.h"

#include <cstdio>

namespace quillet {

std::optional<int> DayNumber(std::string_view date)
{
    // A shorter text passes through substr unchanged, and ParseStoredDate decides whether it is a
    // date.
    const std::optional<CalendarDate> calendar = ParseStoredDate(date.substr(0, 10));
    if (!calendar)
        return std::nullopt;
    return static_cast<int>(EncodeDate(calendar->year, calendar->month, calendar->day));
}

std::string DayNumberText(int day)
{
    const CalendarDate calendar = DecodeDate(day);
    // A ten-character date and its terminator take 11 bytes.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", calendar.year, calendar.month, calendar.day);
    return text;
}

} // namespace quillet
