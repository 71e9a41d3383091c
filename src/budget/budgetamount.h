#pragma once

#include "text/money.h"

#include <optional>
#include <string_view>

namespace quillet {

// How many times a year a budget entry's PERIOD comes: None 0, Weekly 52,
// Fortnightly (or Bi-Weekly) 26, Monthly 12, Every 2 Months (or Bi-Monthly) 6,
// Quarterly 4, Half-Yearly 2, Yearly 1, Daily 365; 0 for any other text.
int TimesAYear(std::string_view period);

// An entry's AMOUNT per period as a month's part of its year: AMOUNT × times a
// year / 12, computed from the stored decimal text without rounding on the way
// and rounded half away from zero to a ten-thousandth. Empty for a text that is
// no number, or a month amount beyond the Money range.
std::optional<Money> MonthAmount(std::string_view amount, int timesAYear);

} // namespace quillet
