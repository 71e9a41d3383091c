/*
 * Groups reports over accounts in several currencies and checks that amounts of different
 * currencies are never added together. The parameterised test compares the CSV of every currency
 * case with the text the case carries. The others use two currencies and follow a group from the
 * tree to the report's narrowing and back.
 */
#include "currencycases.h"
#include "reporttesting.h"

#include "report/reportresult.h"
#include "summary/summarycsv.h"
#include "summary/summarydrill.h"
#include "summary/summarytree.h"
#include "summary/summaryvalues.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet::test {

namespace {

using CurrencySummaryTest = CurrencyCaseTest;

TEST_P(CurrencySummaryTest, GroupsEachCurrencyApart)
{
    ReportData& report = RunCase();
    const SummaryTree tree = GroupShownRows(*report.result(), {GroupField::Account, {}});
    EXPECT_EQ(SummaryCsvBlock(tree, tree.depthFirst()), GetParam().summaryCsv);
}

INSTANTIATE_TEST_SUITE_P(Files, CurrencySummaryTest, ::testing::ValuesIn(CurrencyCases()), CurrencyCaseName);

// The plain numbers of each currency's groups, and the rows behind a group's figure: only that currency's.
TEST_F(CurrencyReportTest, CurrencyGroupsWritePlainNumbersAndNarrowToTheirRows)
{
    ReportData& report = RunCurrencyReport(DollarAndEuro, {"Cash", "Savings"}, true);
    const SummaryTree tree = GroupShownRows(*report.result(), {GroupField::Account, {}});
    // Dollars and euros have no common sum, so the CSV below ends without a total line. The
    // currency is instead an outer level above the accounts, and its lines leave the account cell
    // empty.
    EXPECT_FALSE(tree.hasTotal());
    EXPECT_EQ(SummaryCsvBlock(tree, tree.depthFirst(), CsvAmounts::Plain),
              "LEVEL,CURRENCY,\"FROM ACCOUNT\",COUNT,\"MONEY IN\",\"MONEY OUT\",NET\r\n"
              "currency,\"US Dollar\",,2,0.00,-1234.56,-1234.56\r\n"
              "\"from account\",\"US Dollar\",Cash,2,0.00,-1234.56,-1234.56\r\n"
              "currency,Euro,,3,0.00,-1310.00,-1310.00\r\n"
              "\"from account\",Euro,Savings,3,0.00,-1310.00,-1310.00\r\n");

    // The currencies are the root's children in the order of the CSV, so index 1 is Euro, after US
    // Dollar at 0.
    const int euro = tree.node(SummaryTree::Root).children.at(1);
    report.setNarrowing(SummaryNarrowing(tree, euro, SummaryColumns::NetColumn));
    // Three of the five rows are in euros. Narrowed to them, the report has a single currency
    // total, which must equal the net the group showed.
    EXPECT_EQ(report.result()->rowCount(), 3u);
    EXPECT_EQ(report.narrowing()->label, "Euro");
    ASSERT_EQ(report.result()->currencyTotals().size(), 1u);
    EXPECT_EQ(report.result()->currencyTotals()[0].total, tree.node(euro).net());

    // Without its own currencies the figure is gone, and so is the narrowing to its rows.
    report.setOwnCurrencies(false);
    // The narrowing is dropped together with the currency groups it came from, so all 2 + 3 rows
    // are back.
    EXPECT_FALSE(report.narrowing());
    EXPECT_EQ(report.result()->rowCount(), 5u);
}

// Two currencies that share a name are still two groups, each with its own sums.
TEST_F(CurrencyReportTest, CurrenciesOfOneNameAreGroupedApart)
{
    ReportData& report = RunCurrencyReport(TwoDollars, {"Cash", "Savings"}, true);
    const SummaryTree tree = GroupShownRows(*report.result(), {GroupField::Account, {}});
    // Merged by name, these would be one Dollar line of 5 rows and -2544.56. Only the account
    // lines tell the two currencies apart in the text.
    EXPECT_EQ(SummaryCsvBlock(tree, tree.depthFirst(), CsvAmounts::Plain),
              "LEVEL,CURRENCY,\"FROM ACCOUNT\",COUNT,\"MONEY IN\",\"MONEY OUT\",NET\r\n"
              "currency,Dollar,,2,0.00,-1234.56,-1234.56\r\n"
              "\"from account\",Dollar,Cash,2,0.00,-1234.56,-1234.56\r\n"
              "currency,Dollar,,3,0.00,-1310.00,-1310.00\r\n"
              "\"from account\",Dollar,Savings,3,0.00,-1310.00,-1310.00\r\n");
}

} // namespace

} // namespace quillet::test
