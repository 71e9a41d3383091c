#include "text/money.h"

#include "text/moneyformatlocale.h"
#include "text/moneytext.h"

#include <QLocale>

#include <charconv>
#include <cmath>

namespace quillet {

TMoneyFormat MoneyFormat;

void LoadMoneyFormat()
{
    MoneyFormat = MoneyFormatFromLocale(QLocale::system());
}

std::optional<Money> TryFloatToMoney(double x)
{
    const double scaled = x * 10000.0;
    double rounded = std::round(scaled);
    // std::round takes halves away from zero; step back to the even neighbour.
    if (std::abs(rounded - scaled) == 0.5 && std::fmod(rounded, 2.0) != 0.0)
        rounded -= std::copysign(1.0, scaled);
    // 2^63 is exact as a double; anything from there on (or NaN) has no Money value.
    constexpr double kLimit = 9223372036854775808.0;
    if (!(rounded >= -kLimit && rounded < kLimit))
        return std::nullopt;
    return static_cast<Money>(rounded);
}

Money FloatToMoney(double x)
{
    if (const std::optional<Money> value = TryFloatToMoney(x))
        return *value;
    // Written with a point in every locale.
    char text[32];
    const char* const end = std::to_chars(text, text + sizeof text, x, std::chars_format::general, 17).ptr;
    throw EConvertError("'" + std::string(static_cast<const char*>(text), end) +
                        "' is out of the money range");
}

std::optional<Money> CheckedSum(Money a, Money b)
{
    Money sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return std::nullopt;
    return sum;
}

} // namespace quillet
