/*
 * Translates the money settings into a format of two sections: the first for positive amounts and
 * zero, the second for negative ones, in red. The number part and the quoted symbol are built
 * once, then put into the currency pattern chosen for each sign.
 */
#include "spreadsheet/numberformats.h"

#include "text/currencypatterns.h"

#include <algorithm>
#include <string_view>

namespace quillet {

namespace {

// MoneyText writes at most 18 decimals.
constexpr std::size_t MaxDecimals = 18;

// The symbol as literal text: quoted, a double quote in it written outside the quotes as \".
std::string QuotedSymbol(std::string_view symbol)
{
    // For a"b the result is "a"\""b": each run between quotes is quoted by itself. A missing quote
    // is taken as the end of the symbol, which ends the loop, and an empty symbol gives an empty
    // result.
    std::string quoted;
    std::size_t start = 0;
    while (start <= symbol.size()) {
        const std::size_t quote = std::min(symbol.find('"', start), symbol.size());
        if (quote > start)
            quoted += '"' + std::string(symbol.substr(start, quote - start)) + '"';
        if (quote < symbol.size())
            quoted += "\\\"";
        start = quote + 1;
    }
    return quoted;
}

// In a pattern $ stands for the symbol and * for the number; other marks, such as signs and
// brackets, are copied. So -$* with two decimals becomes -"$"#,##0.00.
std::string Section(std::string_view pattern, const std::string& symbol, const std::string& number)
{
    std::string section;
    for (const char mark : pattern) {
        if (mark == '$')
            section += symbol;
        else if (mark == '*')
            section += number;
        else
            section += mark;
    }
    return section;
}

} // namespace

std::string MoneyNumberFormat(const TMoneyFormat& format)
{
    std::string number = format.GroupMark.empty() ? "0" : "#,##0";
    const std::size_t decimals = std::min<std::size_t>(format.CurrencyDigits, MaxDecimals);
    if (decimals > 0)
        number += "." + std::string(decimals, '0');
    const std::string symbol = QuotedSymbol(format.CurrencySymbol);
    // The order is an index into the patterns; one above 3 takes pattern 3, and a negative order
    // above 15 takes pattern 15.
    const std::string_view positive =
        kPositiveCurrencyPatterns[std::min<std::size_t>(format.PositiveCurrencyOrder, 3)];
    const std::string_view negative =
        kNegativeCurrencyPatterns[std::min<std::size_t>(format.NegativeCurrencyOrder, 15)];
    return Section(positive, symbol, number) + ";[Red]" + Section(negative, symbol, number);
}

} // namespace quillet
