#pragma once

#include <string>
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

namespace quillet {

// An account's entry in a list of accounts of several currencies: "Euro Travel
// (EUR)", the currency's name without a code, "unknown currency" without a row.
std::string AccountWithCurrency(std::string_view accountName, std::string_view code, std::string_view name);

} // namespace quillet
