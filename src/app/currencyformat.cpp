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

} // namespace quillet
