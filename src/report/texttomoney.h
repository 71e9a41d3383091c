#pragma once

#include "text/money.h"

#include <optional>
#include <string_view>

namespace quillet {

// A lenient reading of a cell text as money, for its colour: first without the
// CurrencySymbol and the GroupMark (letter case ignored), then without the first
// character, then without the last. Empty when all three readings fail.
std::optional<Money> TextToMoney(std::string_view text);

} // namespace quillet
