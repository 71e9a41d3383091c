#include "currencycases.h"
#include "reporttesting.h"

#include "db/query.h"
#include "report/currencyformat.h"
#include "report/currencynotice.h"
#include "report/entities.h"
#include "report/reportstatement.h"
#include "text/moneytext.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quillet::test {

namespace {

std::vector<std::string> AmountTexts(const ReportTable& table)
{
    std::vector<std::string> amounts;
    for (int row = 1; row <= static_cast<int>(table.result()->rowCount()); ++row)
        amounts.push_back(std::string(table.cellText(row, ReportColumns::AmountColumn)) + "|" +
                          std::string(table.cellText(row, ReportColumns::RealAmountColumn)));
    return amounts;
}

std::string Colours(const ReportTable& table)
{
    const auto sign = [](std::optional<bool> negative) { return *negative ? "-" : "+"; };
    std::string colours;
    for (int row = 1; row < table.rowCount(); ++row) {
        const auto amount = table.ownCurrencyNegative(row, ReportColumns::AmountColumn);
        const auto realAmount = table.ownCurrencyNegative(row, ReportColumns::RealAmountColumn);
        if (amount && realAmount)
            colours += (colours.empty() ? "" : " ") + std::string(sign(amount)) + "|" + sign(realAmount);
    }
    return colours;
}

using CurrenciesTest = CurrencyCaseTest;

TEST_P(CurrenciesTest, EachViewWritesTheAmountsAndTotalsOfItsCurrencies)
{
    const CurrencyCase& c = GetParam();
    // The choice made after the run remakes the result.
    ReportData& report = RunCase();

    const ReportTable table(report.result());
    EXPECT_EQ(AmountTexts(table), c.amounts);
    EXPECT_EQ(Colours(table), c.colours);
    EXPECT_EQ(CurrencyTotalsText(*report.result()).value_or(""), c.totals);
    const CurrencyNotice notice = NoticeOf(*report.result());
    EXPECT_EQ(notice.text, c.notice);
    EXPECT_EQ(notice.details, c.details);
}

// Search finds the amounts as the table shows them, sort keeps each currency's rows together.
TEST_P(CurrenciesTest, SearchAndSortReadTheAmountsAsShown)
{
    const CurrencyCase& c = GetParam();
    ReportData& report = RunCase();

    report.setSearch(c.search);
    EXPECT_EQ(AmountTexts(ReportTable(report.result())), c.found);
    report.setSearch("");
    report.sortBy(ReportColumns::AmountColumn);
    EXPECT_EQ(AmountTexts(ReportTable(report.result())), c.sortedByAmount);
}

// The choice made while a search and a sort are in place applies to both at once.
TEST_F(CurrencyReportTest, TurningOwnCurrenciesOnSearchesAndSortsAgain)
{
    ReportData& report = RunCurrencyReport(DollarAndEuro, {"Cash", "Savings"}, false);
    report.setSearch("0,00");
    report.sortBy(ReportColumns::RealAmountColumn);
    report.sortBy(ReportColumns::RealAmountColumn);
    EXPECT_EQ(AmountTexts(ReportTable(report.result())), std::vector<std::string>{});

    report.setOwnCurrencies(true);
    // Descending within each currency, the currencies in the order of their totals; equal amounts keep their
    // order.
    EXPECT_EQ(AmountTexts(ReportTable(report.result())),
              (std::vector<std::string>{"50,00€|0,00€", "20,00€|0,00€", "1.310,00€|-1.310,00€"}));
    report.setSearch("");
    EXPECT_EQ(AmountTexts(ReportTable(report.result())),
              (std::vector<std::string>{"$100.00|$0.00", "$1,234.56|-$1,234.56", "50,00€|0,00€",
                                        "20,00€|0,00€", "1.310,00€|-1.310,00€"}));

    report.setOwnCurrencies(false);
    EXPECT_EQ(AmountTexts(ReportTable(report.result())),
              (std::vector<std::string>{"$100.00|$0.00", "$50.00|$0.00", "$20.00|$0.00",
                                        "$1,234.56|-$1,234.56", "$1,310.00|-$1,310.00"}));
}

INSTANTIATE_TEST_SUITE_P(Files, CurrenciesTest, ::testing::ValuesIn(CurrencyCases()), CurrencyCaseName);

// A file of one currency reads and fills exactly as before: the same statement, one total.
TEST_F(CurrencyReportTest, OneCurrencyKeepsTheStatementAndOneTotal)
{
    ReportData& report = RunCurrencyReport(OneCurrency, {"Cash", "Savings"}, false);
    EXPECT_EQ(report.DataSet().sql().find(FromIdColumn), std::string::npos);
    EXPECT_EQ(report.result()->currencies(), nullptr);
    EXPECT_EQ(report.result()->total(), -25445600);
}

// The total across currencies stays what it was; the own currencies only add their totals apart.
TEST_F(CurrencyReportTest, OwnCurrenciesKeepTheSumAsEnteredAndTotalEachApart)
{
    ReportData& report = RunCurrencyReport(DollarAndEuro, {"Cash"}, false);
    const Money asEntered = report.result()->total();
    report.setOwnCurrencies(true);
    EXPECT_EQ(report.result()->total(), asEntered);
    ASSERT_EQ(report.result()->currencyTotals().size(), 2u);
    EXPECT_EQ(report.result()->currencyTotals()[0].total, -12805600);
    EXPECT_EQ(report.result()->currencyTotals()[1].total, 200000);
}

// A currency row without a name is still named in the notice, in both of its forms.
TEST_F(CurrencyReportTest, TheNoticeNamesACurrencyWithoutAName)
{
    ReportData& report = RunCurrencyReport(DollarAndUnnamed, {"Cash", "Savings"}, false);
    EXPECT_EQ(NoticeOf(*report.result()).text, "Adds amounts in US Dollar and (no currency) as one");
    EXPECT_EQ(NoticeOf(*report.result()).details, "US Dollar: Cash\n(no currency): Savings");
    report.setOwnCurrencies(true);
    EXPECT_EQ(NoticeOf(*report.result()).text, "Totals kept apart for US Dollar and (no currency)");
}

// The footer keeps the notice whole: a footnote too long for the line beside it
// is cut with "..." before the notice, never the notice's end.
TEST(FootnoteWithNoticeTest, KeepsTheNoticeWholeAndTheLineWithinItsWidth)
{
    const CurrencyNotice notice{"Adds amounts in Australian Dollar and Euro as one", ""};
    struct Case
    {
        std::string footnote;
        std::size_t width;
        std::string line;
    };
    const std::string accounts = "Accounts: Everyday Cheque, Bonus Saver, Euro Travel, Credit Card";
    const Case cases[] = {
        {accounts, 135, accounts + "; " + notice.text},
        {accounts, 80, "Accounts: Everyday Cheque,...; " + notice.text},
        {"", 20, notice.text},
        {accounts, 40, accounts + "; " + notice.text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width));
        const std::string line = FootnoteWithNotice(c.footnote, notice, c.width);
        EXPECT_EQ(line, c.line);
    }
    EXPECT_EQ(FootnoteWithNotice(accounts, {}, 10), accounts);
}

// Plain numbers are for machines: they take the digits of the currency's SCALE
// whatever the locale's currency has, and without a SCALE never drop the cents.
TEST(PlainNumbers, TakeTheDigitsOfTheCurrencysScale)
{
    const struct
    {
        const char* scale;
        int localeDigits;
        const char* plain;
    } cases[] = {
        {"100", 0, "-2280.69"},  {"1", 2, "-2281"},        {"1000", 0, "-2280.690"},
        {"NULL", 0, "-2280.69"}, {"NULL", 3, "-2280.690"}, {"'a lot'", 0, "-2280.69"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scale) + " " + std::to_string(c.localeDigits));
        TMoneyFormat locale = DollarFormat();
        locale.CurrencyDigits = static_cast<std::uint8_t>(c.localeDigits);
        const MoneyFormatGuard guard(locale);
        Connection connection;
        OpenReportDb(connection, std::string("INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, "
                                             "PFX_SYMBOL, SCALE) VALUES (1, 'Dollar', '$', ") +
                                     c.scale + ");");
        Query currencies(connection);
        TQVRAccount account;
        UseAccountCurrency(account, ReadCurrencyRow(currencies, 1));
        EXPECT_EQ(PlainMoneyText(-22806900), c.plain);
    }
}

} // namespace

} // namespace quillet::test
