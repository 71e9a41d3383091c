#pragma once

#include "support/moneyformatguard.h"
#include "text/money.h"

#include <array>
#include <string>

namespace quillet::test {

// Money settings under which long amounts are shown: a one-character symbol in
// front with a decimal point, one behind with a decimal comma, and a
// three-character symbol in front.
inline std::array<TMoneyFormat, 3> LongAmountFormats()
{
    const TMoneyFormat dollar = DollarFormat();
    TMoneyFormat euro = dollar;
    euro.CurrencySymbol = "\u20AC";
    euro.PositiveCurrencyOrder = 1;
    euro.NegativeCurrencyOrder = 5;
    euro.GroupMark = ".";
    euro.DecimalMark = ",";
    TMoneyFormat franc = dollar;
    franc.CurrencySymbol = "CHF";
    franc.GroupMark = "'";
    return {dollar, euro, franc};
}

// An amount as the database engine writes it and its money text under each of
// LongAmountFormats: 11 to 18 characters, positive and negative.
struct LongAmount
{
    std::string engineText;
    std::array<std::string, 3> shown;
};

inline const std::array<LongAmount, 7>& LongAmounts()
{
    static const std::array<LongAmount, 7> amounts = {{
        {"-100000.0", {"-$100,000.00", "-100.000,00\u20AC", "-CHF100'000.00"}},
        {"9999999.99", {"$9,999,999.99", "9.999.999,99\u20AC", "CHF9'999'999.99"}},
        {"-1000000.0", {"-$1,000,000.00", "-1.000.000,00\u20AC", "-CHF1'000'000.00"}},
        {"1001358.78", {"$1,001,358.78", "1.001.358,78\u20AC", "CHF1'001'358.78"}},
        {"-121371004.76", {"-$121,371,004.76", "-121.371.004,76\u20AC", "-CHF121'371'004.76"}},
        {"123456.78", {"$123,456.78", "123.456,78\u20AC", "CHF123'456.78"}},
        {"-12345678.9", {"-$12,345,678.90", "-12.345.678,90\u20AC", "-CHF12'345'678.90"}},
    }};
    return amounts;
}

// The sum of LongAmounts under each format.
inline const std::array<std::string, 3> LongAmountsTotal = {"-$123,691,868.11", "-123.691.868,11\u20AC",
                                                            "-CHF123'691'868.11"};

} // namespace quillet::test
