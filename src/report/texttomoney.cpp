#include "report/texttomoney.h"

#include "text/moneytext.h"
#include "text/utf8.h"

#include <QString>

namespace quillet {

namespace {

std::optional<Money> TryParseMoney(std::string_view text)
{
    try {
        return ParseMoney(text);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

std::string WithoutSymbolAndGroupMark(std::string_view text)
{
    QString result = ToQString(text);
    for (const std::string& mark : {MoneyFormat.CurrencySymbol, MoneyFormat.GroupMark}) {
        if (!mark.empty())
            result.remove(QString::fromStdString(mark), Qt::CaseInsensitive);
    }
    return result.toStdString();
}

// Length in bytes of the UTF-8 character that starts at text[0] or ends the text.
std::size_t FirstCharLength(std::string_view text)
{
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        ++length;
    return std::min(length, text.size());
}

std::size_t LastCharLength(std::string_view text)
{
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[text.size() - length]) & 0xC0) == 0x80)
        ++length;
    return std::min(length, text.size());
}

} // namespace

std::optional<Money> TextToMoney(std::string_view text)
{
    if (const auto amount = TryParseMoney(WithoutSymbolAndGroupMark(text)))
        return amount;
    if (const auto amount = TryParseMoney(text.substr(FirstCharLength(text))))
        return amount;
    return TryParseMoney(text.substr(0, text.size() - LastCharLength(text)));
}

} // namespace quillet
