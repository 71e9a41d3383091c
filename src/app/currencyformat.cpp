#include "app/currencyformat.h"

#include "report/entities.h"
#include "text/money.h"
#include "text/utf8length.h"

namespace quillet {

void ApplyAccountCurrency(const TQVRAccount& account, std::string_view decimalPoint,
                          std::string_view groupSeparator)
{
    if (!account.PfxSymbol.empty()) {
        MoneyFormat.CurrencySymbol = account.PfxSymbol;
        MoneyFormat.PositiveCurrencyOrder = 0;
        MoneyFormat.NegativeCurrencyOrder = 1;
    } else {
        MoneyFormat.CurrencySymbol = account.SfxSymbol;
        MoneyFormat.PositiveCurrencyOrder = 1;
        MoneyFormat.NegativeCurrencyOrder = 5;
    }
    if (!decimalPoint.empty())
        MoneyFormat.DecimalMark = decimalPoint.substr(0, Utf8FirstCharSize(decimalPoint));
    if (!groupSeparator.empty())
        MoneyFormat.GroupMark = groupSeparator.substr(0, Utf8FirstCharSize(groupSeparator));
}

} // namespace quillet
