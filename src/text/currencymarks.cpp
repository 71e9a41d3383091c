#include "text/currencymarks.h"

#include "text/utf8length.h"

#include <array>

namespace quillet {

namespace {

// A digit as a mark would make amounts read and write as other numbers, so such
// a mark, like an empty one, keeps the mark as it was.
void ApplyMark(std::string& mark, std::string_view text)
{
    if (text.empty() || (text.front() >= '0' && text.front() <= '9'))
        return;
    mark = text.substr(0, Utf8FirstCharSize(text));
}

} // namespace

void ApplyCurrencyMarks(TMoneyFormat& format, const CurrencyMarks& marks)
{
    if (!marks.prefixSymbol.empty()) {
        format.CurrencySymbol = marks.prefixSymbol;
        format.PositiveCurrencyOrder = 0;
        format.NegativeCurrencyOrder = 1;
    } else {
        format.CurrencySymbol = marks.suffixSymbol;
        format.PositiveCurrencyOrder = 1;
        format.NegativeCurrencyOrder = 5;
    }
    ApplyMark(format.DecimalMark, marks.decimalPoint);
    ApplyMark(format.GroupMark, marks.groupSeparator);
}

std::optional<std::uint8_t> DigitsOfScale(std::string_view scale)
{
    // The engine may write a stored number as a real: "100.0".
    if (scale.ends_with(".0"))
        scale.remove_suffix(2);
    constexpr std::array<std::string_view, 5> Scales{"1", "10", "100", "1000", "10000"};
    for (std::size_t digits = 0; digits < Scales.size(); ++digits)
        if (scale == Scales[digits])
            return static_cast<std::uint8_t>(digits);
    return std::nullopt;
}

} // namespace quillet
