#pragma once

#include <string_view>

namespace quillet {

struct TQVRAccount;

// Overwrites the money fields of MoneyFormat with an account's currency: the
// prefix symbol before the amount, else the suffix symbol after it. The marks are
// the first characters of the currency's texts; an empty text, or one that starts
// with a digit, keeps the mark as it was.
void ApplyAccountCurrency(const TQVRAccount& account, std::string_view decimalPoint,
                          std::string_view groupSeparator);

} // namespace quillet
