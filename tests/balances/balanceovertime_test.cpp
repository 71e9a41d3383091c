#include "balancestesting.h"

#include "balances/balanceovertime.h"
#include "output/overtimecsv.h"
#include "text/moneytext.h"

#include <gtest/gtest.h>

namespace quillet::test {
namespace {

// Each account's balance at the end of every month, against figures worked out
// by hand from the fixture: Checking opens with 100.00, transfers arrive with
// and without the amount received, and the rows not reconciled count only with
// every status.
TEST_F(BalancesTest, OverTimeBalanceAtTheEndHoldsEachAccountsBalanceAtEveryMonthsEnd)
{
    struct Case
    {
        const char* name;
        const char* from;
        const char* to;
        bool includeUnreconciled;
        const char* csv;
    };
    const Case cases[] = {
        {"reconciled", "2024-01-01", "2024-03-31", false,
         "Account,2024-01,2024-02,2024-03,Total,Average\r\n"
         "\"US Dollar\",,,,,\r\n"
         "Checking,150.00,100.00,60.00,60.00,103.33\r\n"
         "Savings,0.00,30.00,22.00,22.00,17.33\r\n"
         "Total,150.00,130.00,82.00,82.00,120.67\r\n"
         "Yen,,,,,\r\n"
         "\"Yen cash\",5000,5000,6500,6500,5500\r\n"
         "Total,5000,5000,6500,6500,5500\r\n"},
        {"every status but void", "2024-01-01", "2024-03-31", true,
         "Account,2024-01,2024-02,2024-03,Total,Average\r\n"
         "\"US Dollar\",,,,,\r\n"
         "Checking,150.00,100.00,53.00,53.00,101.00\r\n"
         "Savings,0.00,30.00,22.00,22.00,17.33\r\n"
         "Total,150.00,130.00,75.00,75.00,118.33\r\n"
         "Yen,,,,,\r\n"
         "\"Yen cash\",5000,5000,6700,6700,5567\r\n"
         "Total,5000,5000,6700,6700,5567\r\n"},
        // What moved before From is in the first balance; the last column ends at To.
        {"from and to within months", "2024-02-15", "2024-03-10", false,
         "Account,2024-02,2024-03,Total,Average\r\n"
         "\"US Dollar\",,,,\r\n"
         "Checking,100.00,100.00,100.00,100.00\r\n"
         "Savings,30.00,20.00,20.00,25.00\r\n"
         "Total,130.00,120.00,120.00,125.00\r\n"
         "Yen,,,,\r\n"
         "\"Yen cash\",5000,6500,6500,5750\r\n"
         "Total,5000,6500,6500,5750\r\n"},
    };
    MakeReport(BalanceTransactionsSql);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Read(c.from, c.to, c.includeUnreconciled);
        const OverTimeGrid grid = ReportBalanceOverTime(*m_report, OverTimePeriod::Month);
        EXPECT_EQ(grid.error(), "");
        EXPECT_EQ(OverTimeCsv(grid, OverTimeFigure::BalanceAtEnd, CsvAmounts::Plain), c.csv);
        // The grid holds no sums of rows.
        EXPECT_EQ(grid.cell(1, 0, OverTimeFigure::Net), std::nullopt);
    }
}

// With the amounts converted, the net worth in the base currency follows as a
// block of its own: at every end each balance at the rate of that day.
TEST_F(BalancesTest, OverTimeBalanceAddsTheNetWorthInTheBaseCurrencyWhenConverted)
{
    ReportData& report = MakeReport(std::string(BalanceTransactionsSql) + BalanceRatesSql);
    report.setConvert(true);
    Read("2024-02-01", "2024-03-31");
    EXPECT_EQ(OverTimeCsv(ReportBalanceOverTime(report, OverTimePeriod::Month), OverTimeFigure::BalanceAtEnd,
                          CsvAmounts::Plain),
              "Account,2024-02,2024-03,Total,Average\r\n"
              "\"US Dollar\",,,,\r\n"
              "Checking,100.00,60.00,60.00,80.00\r\n"
              "Savings,30.00,22.00,22.00,26.00\r\n"
              "Total,130.00,82.00,82.00,106.00\r\n"
              "Yen,,,,\r\n"
              "\"Yen cash\",5000,6500,6500,5750\r\n"
              "Total,5000,6500,6500,5750\r\n"
              "\"Net worth in US Dollar\",,,,\r\n"
              "Total,163.00,125.55,125.55,144.28\r\n");
}

TEST_F(BalancesTest, OverTimeBalanceOpensTheAccountsRowsUpToThePeriodsEnd)
{
    MakeReport(BalanceTransactionsSql);
    Read("2024-01-01", "2024-03-31");
    const OverTimeGrid grid = ReportBalanceOverTime(*m_report, OverTimePeriod::Quarter);
    ASSERT_EQ(grid.periodCount(), 1);
    // Checking in the first quarter, then the dollars' Total in it: every row up to its end.
    ASSERT_EQ(grid.lineText(1), "Checking");
    const RowNarrowing checking = grid.narrowing(1, 0, OverTimeFigure::BalanceAtEnd);
    EXPECT_EQ(checking.label, "Checking, up to " + ShortDateText(EncodeDate(2024, 3, 31)));
    m_report->setNarrowing(checking);
    EXPECT_EQ(m_report->result()->rowCount(), 7u);
    EXPECT_EQ(grid.narrowing(1, std::nullopt, OverTimeFigure::BalanceAtEnd), checking);
    m_report->setNarrowing(grid.narrowing(OverTimeGrid::blockTotalLine(0), 0, OverTimeFigure::BalanceAtEnd));
    EXPECT_EQ(m_report->result()->rowCount(), 9u);
}

} // namespace
} // namespace quillet::test
