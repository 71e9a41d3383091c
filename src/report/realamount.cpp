#include "report/realamount.h"

#include "text/moneytext.h"

#include <algorithm>
#include <optional>

namespace quillet {

namespace {

// The digits a Money count holds before and after the point without overflow.
constexpr std::size_t MaxWholeDigits = 14;
constexpr std::size_t MaxFractionDigits = 4;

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
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() || whole.size() > MaxWholeDigits || !std::all_of(whole.begin(), whole.end(), IsDigit))
        return std::nullopt;
    if (point != std::string_view::npos && (fraction.empty() || fraction.size() > MaxFractionDigits ||
                                            !std::all_of(fraction.begin(), fraction.end(), IsDigit)))
        return std::nullopt;
    Money value = 0;
    for (const char c : whole)
        value = value * 10 + (c - '0');
    for (std::size_t i = 0; i < MaxFractionDigits; ++i)
        value = value * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    return negative ? -value : value;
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
