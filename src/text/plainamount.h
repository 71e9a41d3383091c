#pragma once

#include "text/money.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// An amount as the command line and saved reports take it: an optional minus,
// up to 15 digits and up to four decimals after a point, such as 100 or
// -1234.50; empty for any other text and beyond the Money range.
std::optional<Money> ParsePlainAmount(std::string_view text);
// The amount exactly, with at least two decimals: "100.00", "-0.125".
std::string PlainAmountText(Money amount);

} // namespace quillet
