/*
 * Reads a cell's text as money by parsing up to three trimmed forms of it. The first form that
 * parses wins, so the order of the attempts decides the amount.
 */
#include "report/texttomoney.h"

#include "text/moneytext.h"
#include "text/utf8.h"
#include "text/utf8length.h"

#include <QString>

namespace quillet {

namespace {

std::string WithoutSymbolAndGroupMark(std::string_view text)
{
    QString result = ToQString(text);
    // Both marks come from MoneyFormat at the time of the call, and every occurrence goes,
    // wherever it stands in the text.
    for (const std::string& mark : {MoneyFormat.CurrencySymbol, MoneyFormat.GroupMark}) {
        if (!mark.empty())
            result.remove(QString::fromStdString(mark), Qt::CaseInsensitive);
    }
    return result.toStdString();
}

} // namespace

std::optional<Money> TextToMoney(std::string_view text)
{
    if (const auto amount = TryParseMoney(WithoutSymbolAndGroupMark(text)))
        return amount;
    if (const auto amount = TryParseMoney(text.substr(Utf8FirstCharSize(text))))
        return amount;
    return TryParseMoney(text.substr(0, text.size() - Utf8LastCharSize(text)));
}

} // namespace quillet
