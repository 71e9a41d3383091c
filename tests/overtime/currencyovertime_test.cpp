#include "currencycases.h"
#include "reporttesting.h"

#include "output/overtimecsv.h"
#include "overtime/overtimegrid.h"
#include "report/reportresult.h"
#include "support/fixturedb.h"

#include <gtest/gtest.h>

namespace quillet::test {

namespace {

using CurrencyOverTimeTest = CurrencyCaseTest;

OverTimeGrid AccountsByMonth(const ReportData& report)
{
    return BuildOverTime(*report.result(), OverTimeRows::Account, OverTimePeriod::Month);
}

// The total of the rows a report shows, in the one currency they hold when kept apart.
Money ShownTotal(const ReportResult& result)
{
    if (!result.ownCurrencies() || result.currencyTotals().empty())
        return result.total();
    EXPECT_EQ(result.currencyTotals().size(), 1u);
    return result.currencyTotals().front().total;
}

TEST_P(CurrencyOverTimeTest, GivesEachCurrencyItsLinesAndTotal)
{
    EXPECT_EQ(OverTimeCsv(AccountsByMonth(RunCase()), OverTimeFigure::Net), GetParam().overTimeCsv);
}

// Every figure, a Total line's too, opens rows of its own currency only, whose total it is.
TEST_P(CurrencyOverTimeTest, EveryFigureNarrowsToRowsThatAddUpToIt)
{
    ReportData& report = RunCase();
    const OverTimeGrid grid = AccountsByMonth(report);
    for (const OverTimeFigure figure : OverTimeFigureChoices)
        for (const int line : grid.everyLine())
            for (const std::optional<int> period : {std::optional<int>(0), std::optional<int>()}) {
                const std::optional<Money> figureValue =
                    period ? grid.cell(line, *period, figure) : grid.lineTotal(line, figure);
                if (!figureValue)
                    continue;
                const RowNarrowing narrowing = grid.narrowing(line, period, figure);
                SCOPED_TRACE(narrowing.label);
                report.setNarrowing(narrowing);
                EXPECT_EQ(ShownTotal(*report.result()), *figureValue);
                report.setNarrowing(std::nullopt);
            }
}

INSTANTIATE_TEST_SUITE_P(Files, CurrencyOverTimeTest, ::testing::ValuesIn(CurrencyCases()), CurrencyCaseName);

// A heading holds no figures; plain numbers keep each currency's digits; a drill-down tells its currency.
TEST_F(CurrencyReportTest, CurrencyBlocksWritePlainNumbersAndNameTheirCurrency)
{
    ReportData& report = RunCurrencyReport(DollarAndYen, {"Cash", "Savings"}, true);
    const OverTimeGrid grid = AccountsByMonth(report);
    EXPECT_EQ(OverTimeCsv(grid, OverTimeFigure::Net, CsvAmounts::Plain),
              "Account,2024-01,Total,Average\r\n"
              "\"US Dollar\",,,\r\n"
              "Cash,-1234.56,-1234.56,-1234.56\r\n"
              "Total,-1234.56,-1234.56,-1234.56\r\n"
              "Yen,,,\r\n"
              "Savings,-1310,-1310,-1310\r\n"
              "Total,-1310,-1310,-1310\r\n");
    ASSERT_EQ(grid.blocks().size(), 2u);
    EXPECT_EQ(grid.topLines(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(grid.line(2).heading);
    EXPECT_FALSE(grid.lineTotal(2, OverTimeFigure::Net));
    EXPECT_EQ(grid.narrowing(3, 0, OverTimeFigure::MoneyOut).label, "Yen / Savings, January 2024, money out");
    EXPECT_EQ(grid.narrowing(OverTimeGrid::blockTotalLine(1), std::nullopt, OverTimeFigure::Net).label,
              "Yen");
    EXPECT_EQ(grid.narrowing(OverTimeGrid::blockTotalLine(1), std::nullopt, OverTimeFigure::Net).currency,
              grid.blocks()[1].currency);

    // Turned off, the amounts are added as one again, each in the file's format.
    report.setOwnCurrencies(false);
    EXPECT_EQ(OverTimeCsv(AccountsByMonth(report), OverTimeFigure::Net, CsvAmounts::Plain),
              "Account,2024-01,Total,Average\r\n"
              "Cash,-1234.56,-1234.56,-1234.56\r\n"
              "Savings,-1310.00,-1310.00,-1310.00\r\n"
              "Total,-2544.56,-2544.56,-2544.56\r\n");
}

// A currency row without a name still heads its lines, and its figures say whose they are.
TEST_F(CurrencyReportTest, ACurrencyWithoutANameIsHeadedAsSuch)
{
    ReportData& report = RunCurrencyReport(DollarAndUnnamed, {"Cash", "Savings"}, true);
    const OverTimeGrid grid = AccountsByMonth(report);
    ASSERT_EQ(grid.blocks().size(), 2u);
    const int heading = grid.blocks()[1].heading;
    EXPECT_EQ(grid.labelCells(heading), std::vector<std::string>{"(no currency)"});
    EXPECT_EQ(grid.narrowing(heading + 1, 0, OverTimeFigure::Net).label,
              "(no currency) / Savings, January 2024");
}

} // namespace

} // namespace quillet::test
