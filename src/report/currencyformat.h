#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillet {

class Query;
struct TQVRAccount;

// What an account takes from its currency's row; all empty when there is none.
struct CurrencyMarks
{
    std::string name;
    std::string prefixSymbol;
    std::string suffixSymbol;
    std::string decimalPoint;
    std::string groupSeparator;
};

// Reads the currency's row with 'currencies', a query of the database's
// connection that this sets to the currency statement.
CurrencyMarks ReadCurrencyMarks(Query& currencies, std::int64_t currencyId);

// Gives the account its currency's name and symbols, and applies them as
// ApplyAccountCurrency does: opening a database does so for each open account in turn.
void UseAccountCurrency(TQVRAccount& account, const CurrencyMarks& marks);

// Overwrites the money fields of MoneyFormat with an account's currency: the
// prefix symbol before the amount, else the suffix symbol after it. The marks are
// the first characters of the currency's texts; an empty text, or one that starts
// with a digit, keeps the mark as it was.
void ApplyAccountCurrency(const TQVRAccount& account, std::string_view decimalPoint,
                          std::string_view groupSeparator);

} // namespace quillet
