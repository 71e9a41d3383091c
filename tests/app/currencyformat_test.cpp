/*
 * Checks how an account's currency is carried over into the global MoneyFormat, which decides how
 * amounts are written. The first test calls ApplyAccountCurrency directly with a table of symbols
 * and marks; the second goes through a database and a report, and looks at the amounts shown.
 * Because MoneyFormat is shared, each test sets the marks it starts from before anything is
 * applied.
 */
#include "report/currencyformat.h"
#include "report/entities.h"
#include "reportview/qvreport.h"
#include "support/moneyformatguard.h"
#include "text/money.h"
#include "windowtesting.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using CurrencyMarksTest = test::ReportWindowTest;

TEST(CurrencyFormat, AccountCurrencyOverwritesTheMoneyFields)
{
    // A prefix symbol gives the orders 0 and 1, as in $1 and -$1; without a prefix they are 1 and
    // 5, even when there is no symbol at all. A mark is cut to its first character, not its first
    // byte: the three bytes C2 B7 78 keep C2 B7. An empty mark or one that begins with a digit
    // leaves the old mark in place.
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
        {"digit marks keep theirs", "$", "", "0", "5,", "$", 0, 1, "#", "~"},
    };
    test::MoneyFormatGuard guard(MoneyFormat);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoneyFormat.DecimalMark = "#";
        MoneyFormat.GroupMark = "~";
        // Three is an unusual number of digits, so the check at the end shows that applying a
        // currency leaves this field alone.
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

// Digits as marks would turn a withdrawal of 10.50 into -$1,005000.
TEST_F(CurrencyMarksTest, DigitMarksOfTheDatabaseCurrencyAreIgnored)
{
    // These are the marks that must survive, since the currency below brings the digits 0 and 5 as
    // its own.
    MoneyFormat.DecimalMark = ".";
    MoneyFormat.GroupMark = ",";
    openWindow(R"sql(
INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, PFX_SYMBOL, SFX_SYMBOL, DECIMAL_POINT, GROUP_SEPARATOR)
  VALUES (1, 'Dollar', '$', '', '0', '5');
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, STATUS, INITIALBAL, CURRENCYID)
  VALUES (1, 'Cheque', 'Open', 0, 1);
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS, TRANSDATE)
  VALUES (1, 1, -1, 1, 'Withdrawal', 10.5, 'R', '2024-01-03'), (2, 1, -1, 1, 'Deposit', 1234567, 'R', '2024-01-04');
)sql");
    setDates(QDate(2024, 1, 1), QDate(2024, 1, 31));
    click("btnNew");
    EXPECT_EQ(MoneyFormat.DecimalMark, ".");
    EXPECT_EQ(MoneyFormat.GroupMark, ",");
    EXPECT_EQ(rows(*report()),
              (test::Lines{"2024-01-03 -$10.50 Withdrawal /", "2024-01-04 $1,234,567.00 Deposit /"}));
    // The total is held in ten-thousandths: 1234567 - 10.5 = 1234556.5, times 10000 is
    // 12345565000.
    EXPECT_EQ(report()->result()->total(), 12345565000);
}

} // namespace
} // namespace quillet
