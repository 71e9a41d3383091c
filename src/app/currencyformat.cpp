/*
 * Puts an account's currency into the shared MoneyFormat and builds the entry that names an
 * account with its currency.
 */
#include "app/currencyformat.h"

#include "report/entities.h"
#include "text/currencymarks.h"
#include "text/money.h"

namespace quillet {

void ApplyAccountCurrency(const TQVRAccount& account, std::string_view decimalPoint,
                          std::string_view groupSeparator)
{
    ApplyCurrencyMarks(MoneyFormat, {account.PfxSymbol, account.SfxSymbol, std::string(decimalPoint),
                                     std::string(groupSeparator)});
}

std::string AccountWithCurrency(std::string_view accountName, std::string_view code, std::string_view name)
{
    // The first non-empty text wins: no code and the name "Euro" turn "Travel" into "Travel
    // (Euro)".
    const std::string_view currency = !code.empty() ? code : !name.empty() ? name : "unknown currency";
    return std::string(accountName) + " (" + std::string(currency) + ")";
}

} // namespace quillet
