#pragma once

#include "text/money.h"

#include <string>

namespace quillet {

// The spreadsheet number format that shows amounts as the money settings write
// them: the symbol, signs and brackets where the patterns put them, the currency
// digits, groups when the settings group, and negative amounts in red. The
// marks themselves are the spreadsheet's own ("#,##0.00"), so a reader sees the
// marks of their own settings, e.g. "$"#,##0.00;[Red]-"$"#,##0.00.
std::string MoneyNumberFormat(const TMoneyFormat& format);

// Dates as the finance file stores them, the same in every setting.
inline constexpr const char* DateNumberFormat = "yyyy-mm-dd";
inline constexpr const char* DateTimeNumberFormat = "yyyy-mm-dd hh:mm";

} // namespace quillet
