#include "app/currencyformat.h"

#include "report/entities.h"
#include "text/money.h"

namespace quillet {

std::string_view FirstCharacter(std::string_view text)
{
    if (text.empty())
        return text;
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        ++length;
    return text.substr(0, length);
}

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
        MoneyFormat.DecimalMark = FirstCharacter(decimalPoint);
    if (!groupSeparator.empty())
        MoneyFormat.GroupMark = FirstCharacter(groupSeparator);
}

} // namespace quillet
