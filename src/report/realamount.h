#pragma once

#include "text/money.h"

#include <optional>
#include <string_view>

namespace quillet {

// A REALAMOUNT text as the table reads it: every "." replaced by the DecimalMark
// of MoneyFormat, then read with ParseMoney, whose failure passes on.
Money ReadRealAmount(std::string_view text);
// The same reading, empty for a text ParseMoney refuses.
std::optional<Money> TryReadRealAmount(std::string_view text);

} // namespace quillet
