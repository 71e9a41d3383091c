#pragma once

#include <QDate>

#include <string>

namespace quillet {

// Why a day, month and year written by a person are not taken as a date:
// "30 February 2026 does not exist", "13 is not a month", "the year 1850 is
// before 1900", "the year 3202 lies more than 100 years ahead". Empty for a
// date from 1 January 1900 to a hundred years after today.
std::string DateProblem(int year, int month, int day, QDate today);

// Only whether the day exists, for a range that may lie anywhere in time.
std::string MissingDateProblem(int year, int month, int day);

} // namespace quillet
