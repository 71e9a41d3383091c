#include "report/realamount.h"

#include "text/moneytext.h"

#include <algorithm>
#include <optional>

namespace quillet {

namespace {

// The whole digits a Money count holds without overflow.
constexpr std::size_t MaxWholeDigits = 14;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The plain form the engine gives a rounded amount ("-1234.5"), read directly:
// the same value ParseMoney gives once the point is the DecimalMark, as long as
// the mark holds no digit. Anything else is left to ParseMoney.
std::optional<Money> ReadPlainAmount(std::string_view text)
{
    const std::string& mark = MoneyFormat.DecimalMark;
    if (mark.empty() || std::any_of(mark.begin(), mark.end(), IsDigit))
        return std::nullopt;
    return ReadPlainDecimal(text, MaxWholeDigits);
}

} // namespace

Money ReadRealAmount(std::string_view text)
{
    if (const std::optional<Money> value = ReadPlainAmount(text))
        return *value;
    return ParseMoney(WithDecimalMark(text));
}

std::optional<Money> TryReadRealAmount(std::string_view text)
{
    if (const std::optional<Money> value = ReadPlainAmount(text))
        return value;
    return TryParseMoney(WithDecimalMark(text));
}

} // namespace quillet
