#pragma once

#include "text/currencymarks.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

class Query;
struct TQVRAccount;

// What an account takes from its currency's row; all empty when there is none.
struct CurrencyRow : CurrencyMarks
{
    std::string name;
    // CURRENCY_SYMBOL, a short code such as EUR.
    std::string code;
    // The decimals its SCALE gives; none without one the program knows.
    std::optional<std::uint8_t> digits;
};

// Reads the currency's row with 'currencies', a query of the database's
// connection that this sets to the currency statement.
CurrencyRow ReadCurrencyRow(Query& currencies, std::int64_t currencyId);

// Gives the account its currency's name and symbols, and applies them as
// ApplyAccountCurrency does, with the currency's digits for plain numbers
// (ScaleDigits): opening a database does so for each open account in turn.
void UseAccountCurrency(TQVRAccount& account, const CurrencyRow& currency);

// Overwrites the money fields of MoneyFormat with an account's currency: the
// prefix symbol before the amount, else the suffix symbol after it. The marks are
// the first characters of the currency's texts; an empty text, or one that starts
// with a digit, keeps the mark as it was.
void ApplyAccountCurrency(const TQVRAccount& account, std::string_view decimalPoint,
                          std::string_view groupSeparator);

// An account's entry in a list of accounts of several currencies: "Euro Travel
// (EUR)", the currency's name without a code, "unknown currency" without a row.
std::string AccountWithCurrency(std::string_view accountName, std::string_view code, std::string_view name);

} // namespace quillet
