#pragma once

#include "text/money.h"

namespace quillet::test {

// Sets MoneyFormat for the length of a test and puts the previous settings back, so no test depends on
// the machine's locale or on another test.
class MoneyFormatGuard
{
public:
    explicit MoneyFormatGuard(const TMoneyFormat& format) : saved_(MoneyFormat) { MoneyFormat = format; }
    ~MoneyFormatGuard() { MoneyFormat = saved_; }
    MoneyFormatGuard(const MoneyFormatGuard&) = delete;
    MoneyFormatGuard& operator=(const MoneyFormatGuard&) = delete;

private:
    TMoneyFormat saved_;
};

// Symbol "$" in front, "-$" for negatives, "," between groups, "." before two currency digits.
inline TMoneyFormat DollarFormat()
{
    TMoneyFormat format;
    format.CurrencySymbol = "$";
    format.PositiveCurrencyOrder = 0;
    format.NegativeCurrencyOrder = 1;
    format.GroupMark = ",";
    format.DecimalMark = ".";
    format.CurrencyDigits = 2;
    return format;
}

// Symbol "€" behind with no blank, "." between groups, "," before two currency digits.
inline TMoneyFormat EuroFormat()
{
    TMoneyFormat euro = DollarFormat();
    euro.CurrencySymbol = "€";
    euro.PositiveCurrencyOrder = 1;
    euro.NegativeCurrencyOrder = 5;
    euro.GroupMark = ".";
    euro.DecimalMark = ",";
    return euro;
}

} // namespace quillet::test
