#include "app/currencyformat.h"
#include "report/entities.h"
#include "support/moneyformatguard.h"
#include "text/money.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(CurrencyFormat, AccountCurrencyOverwritesTheMoneyFields)
{
    struct Case
    {
        const char* name;
        std::string pfx, sfx, decimalPoint, groupSeparator;
        std::string symbol;
        int positive, negative;
        std::string decimalMark, groupMark;
    };
    // Before each case the marks are "#" and "~", so a kept mark shows.
    const Case cases[] = {
        {"prefix", "$", "", ".", ",", "$", 0, 1, ".", ","},
        {"prefix wins over suffix", "$", "USD", ".", ",", "$", 0, 1, ".", ","},
        {"suffix", "", " kr", ",", " ", " kr", 1, 5, ",", " "},
        {"no symbol", "", "", ".", ",", "", 1, 5, ".", ","},
        {"first character only", "", "", "..", ",,", "", 1, 5, ".", ","},
        {"first UTF-8 character", "\xE2\x82\xAC", "", "\xC2\xB7x", "\xE2\x80\x99y", "\xE2\x82\xAC", 0, 1,
         "\xC2\xB7", "\xE2\x80\x99"},
        {"empty marks keep theirs", "$", "", "", "", "$", 0, 1, "#", "~"},
    };
    test::MoneyFormatGuard guard(MoneyFormat);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoneyFormat.DecimalMark = "#";
        MoneyFormat.GroupMark = "~";
        MoneyFormat.CurrencyDigits = 3;
        TQVRAccount account;
        account.PfxSymbol = c.pfx;
        account.SfxSymbol = c.sfx;
        ApplyAccountCurrency(account, c.decimalPoint, c.groupSeparator);
        EXPECT_EQ(MoneyFormat.CurrencySymbol, c.symbol);
        EXPECT_EQ(MoneyFormat.PositiveCurrencyOrder, c.positive);
        EXPECT_EQ(MoneyFormat.NegativeCurrencyOrder, c.negative);
        EXPECT_EQ(MoneyFormat.DecimalMark, c.decimalMark);
        EXPECT_EQ(MoneyFormat.GroupMark, c.groupMark);
        EXPECT_EQ(MoneyFormat.CurrencyDigits, 3);
    }
}

} // namespace
} // namespace quillet
