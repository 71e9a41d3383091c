/*
 * Checks how a money format becomes a spreadsheet number format. Each case builds a TMoneyFormat
 * with Format and compares the whole resulting text, where the part before the semicolon is for
 * positive amounts and zero and the part after it for negative ones.
 */
#include "spreadsheet/numberformats.h"
#include "support/moneyformatguard.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TMoneyFormat Format(std::string symbol, int positive, int negative, std::string group, int digits)
{
    // Fields not named in the parameters keep their dollar values.
    TMoneyFormat format = test::DollarFormat();
    format.CurrencySymbol = std::move(symbol);
    format.PositiveCurrencyOrder = static_cast<std::uint8_t>(positive);
    format.NegativeCurrencyOrder = static_cast<std::uint8_t>(negative);
    format.GroupMark = std::move(group);
    format.CurrencyDigits = static_cast<std::uint8_t>(digits);
    return format;
}

TEST(MoneyNumberFormat, PutsSymbolSignsAndDigitsWhereTheMoneyTextDoesWithTheSpreadsheetsOwnMarks)
{
    // The expected texts use a comma for groups and a point for decimals even where the group mark
    // is "."; an empty mark only drops the grouping. A quote in the symbol closes the literal,
    // stands escaped and opens it again: a"b becomes "a"\""b". Orders 9 and 200 act as the last
    // pattern, so 9 gives the same layout as 3 in "minus behind".
    const struct
    {
        const char* name;
        TMoneyFormat format;
        std::string expected;
    } cases[] = {
        {"dollar in front", Format("$", 0, 1, ",", 2), R"("$"#,##0.00;[Red]-"$"#,##0.00)"},
        {"euro behind, decimal comma", Format("€", 1, 5, ".", 2), R"(#,##0.00"€";[Red]-#,##0.00"€")"},
        {"no group mark", Format("$", 0, 1, "", 2), R"("$"0.00;[Red]-"$"0.00)"},
        {"no currency digits", Format("$", 0, 1, ",", 0), R"("$"#,##0;[Red]-"$"#,##0)"},
        {"three currency digits", Format("KD", 2, 9, ",", 3), R"("KD" #,##0.000;[Red]-"KD" #,##0.000)"},
        {"brackets", Format("$", 0, 0, ",", 2), R"("$"#,##0.00;[Red]("$"#,##0.00))"},
        {"brackets and blank", Format("$", 2, 14, ",", 2), R"("$" #,##0.00;[Red]("$" #,##0.00))"},
        {"minus behind", Format("kr", 3, 10, ".", 2), R"(#,##0.00 "kr";[Red]#,##0.00 "kr"-)"},
        {"no symbol", Format("", 0, 1, ",", 2), R"(#,##0.00;[Red]-#,##0.00)"},
        {"a quote in the symbol", Format("a\"b", 0, 1, ",", 2), R"("a"\""b"#,##0.00;[Red]-"a"\""b"#,##0.00)"},
        {"orders beyond the patterns", Format("$", 9, 200, ",", 2), R"(#,##0.00 "$";[Red](#,##0.00 "$"))"},
        {"at most 18 decimals", Format("", 1, 5, "", 40),
         "0." + std::string(18, '0') + ";[Red]-0." + std::string(18, '0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MoneyNumberFormat(c.format), c.expected);
    }
}

} // namespace
} // namespace quillet
