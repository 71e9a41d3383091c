#pragma once

#include <string>
#include <string_view>

namespace quillet {

struct TMoneyFormat;

// MoneyPlainDigits(format, MoneyFromField(text)): the digits a stored amount
// shows, without sign or marks. A plain decimal short enough to read exactly,
// as the engine writes amounts, gives its digits straight from the text; a
// search runs this on every row.
std::string StoredAmountDigits(const TMoneyFormat& format, std::string_view text);

} // namespace quillet
