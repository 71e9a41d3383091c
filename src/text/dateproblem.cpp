/*
 * Explains in words why a date is refused, testing first that the day exists and then that its
 * year is plausible; an empty string means no objection.
 */
#include "text/dateproblem.h"

#include <array>

namespace quillet {

namespace {

constexpr int FirstPlausibleYear = 1900;
constexpr int YearsAheadPlausible = 100;

constexpr std::array<const char*, 12> MonthNames = {"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};

} // namespace

std::string MissingDateProblem(int year, int month, int day)
{
    // Must come before the day test, whose message uses the month as an index into MonthNames.
    if (month < 1 || month > 12)
        return std::to_string(month) + " is not a month";
    if (!QDate::isValid(year, month, day))
        return std::to_string(day) + " " + MonthNames[static_cast<std::size_t>(month - 1)] + " " +
               std::to_string(year) + " does not exist";
    return {};
}

std::string DateProblem(int year, int month, int day, QDate today)
{
    if (std::string missing = MissingDateProblem(year, month, day); !missing.empty())
        return missing;
    if (year < FirstPlausibleYear)
        return "the year " + std::to_string(year) + " is before " + std::to_string(FirstPlausibleYear);
    // Compares whole dates, not years: if today is 15 June 2026, 15 June 2126 is accepted and 16
    // June 2126 is refused, though the message names only the year.
    if (QDate(year, month, day) > today.addYears(YearsAheadPlausible))
        return "the year " + std::to_string(year) + " lies more than " + std::to_string(YearsAheadPlausible) +
               " years ahead";
    return {};
}

} // namespace quillet
