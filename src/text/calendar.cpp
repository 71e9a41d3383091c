/*
 * Converts between day-count date values and calendar dates with integer arithmetic on 400-year
 * eras of 146097 days. EncodeDate and DecodeDate are the two directions; both pass through days
 * from 1 January 1970 and shift by kDayZeroFromUnixEpoch. SplitDateValue brings a double into a
 * range the integer steps can hold, so DecodeDate calls it first. ParseStoredDate shares the
 * validity check with EncodeDate but returns nothing where that one throws.
 */
#include "text/calendar.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quillet {

namespace {

constexpr double kMillisecondsPerDay = 86400000.0;
// Day 0 of a DateValue counted from 1 January 1970.
constexpr std::int64_t kDayZeroFromUnixEpoch = -25569;
// About 1.9 billion years either way: the year of every day in range fits CalendarDate.
constexpr double kDayLimit = 7.0e11;

// Days from 1 January 1970 in the proleptic Gregorian calendar; the year is shifted to start in March
// so the leap day falls at the end of it.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day)
{
    year -= month <= 2;
    // Integer division cuts towards zero, so a negative year is lowered by 399 first to round
    // down: year -1 gives era -1 and yearOfEra 399.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // Months count from March as 0: 1 March gives day 0, 1 April 31 and 1 January 306.
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDate(int year, int month, int day)
{
    // The month is checked before DaysInMonth uses it as an array index.
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

// Exactly the digits of text, no sign.
std::optional<int> Digits(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text already fails in from_chars, so front() is not reached for it. "12a" fails
    // because the end is not reached.
    if (error != std::errc() || end != text.data() + text.size() || text.front() == '-')
        return std::nullopt;
    return value;
}

} // namespace

DayAndTime SplitDateValue(DateValue date)
{
    if (std::isnan(date))
        return {};
    // Casting a double outside the 64-bit range is undefined, so huge and infinite values are cut
    // to the limit first. NaN would pass through clamp, hence the test above, which yields day 0.
    const double clamped = std::clamp(date, -kDayLimit, kDayLimit);
    const double whole = std::trunc(clamped);
    const double milliseconds = std::round(std::abs(clamped - whole) * kMillisecondsPerDay);
    return {static_cast<std::int64_t>(whole),
            static_cast<int>(std::min(milliseconds, kMillisecondsPerDay - 1.0))};
}

CalendarDate DateFromDayNumber(std::int64_t day)
{
    const std::int64_t z = day + kDayZeroFromUnixEpoch + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days before dividing by 365. The last term matters on the final day of an
    // era: 146096 gives 145999 / 365 = 399, where 146000 would give 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Day 25569 arrives here with dayOfYear 306: shiftedMonth is 1532 / 153 = 10, so January, and
    // the year goes up by one to 1970.
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const int dayOfMonth = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
    return {year, month, dayOfMonth};
}

// The remainder of a negative number is negative or zero, so 7 is added before the second one: day
// -8 gives -2, then 5, a Friday.
int WeekdayOf(std::int64_t day)
{
    // Day 0 was a Saturday.
    return static_cast<int>(((day + 6) % 7 + 7) % 7);
}

DateValue EncodeDate(int year, int month, int day)
{
    if (!IsValidDate(year, month, day))
        throw EConvertError("'" + std::to_string(year) + "-" + std::to_string(month) + "-" +
                            std::to_string(day) + "' is not a valid date");
    return static_cast<DateValue>(DaysFromCivil(year, month, day) - kDayZeroFromUnixEpoch);
}

CalendarDate DecodeDate(DateValue date)
{
    return DateFromDayNumber(SplitDateValue(date).day);
}

std::optional<CalendarDate> ParseStoredDate(std::string_view text)
{
    // The fixed length and dashes keep the substr calls below in bounds. "2023-02-29" has the
    // right form but is refused by IsValidDate.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const std::optional<int> year = Digits(text.substr(0, 4));
    const std::optional<int> month = Digits(text.substr(5, 2));
    const std::optional<int> day = Digits(text.substr(8, 2));
    if (!year || !month || !day || !IsValidDate(*year, *month, *day))
        return std::nullopt;
    return CalendarDate{*year, *month, *day};
}

} // namespace quillet
