#include "balancestesting.h"

#include "balances/balanceseries.h"
#include "text/moneytext.h"

#include <gtest/gtest.h>

namespace quillet::test {
namespace {

DateValue Day(int year, int month, int day)
{
    return EncodeDate(year, month, day);
}

std::string Dates(const std::vector<DateValue>& days)
{
    std::string text;
    for (const DateValue day : days)
        text += (text.empty() ? "" : " ") + DateText(day, "yyyy-mm-dd");
    return text;
}

TEST(PeriodEnds, EveryPeriodEndsOnItsLastDayAndTheLastAtTheRangesEnd)
{
    struct Case
    {
        BalancePeriod period;
        DateValue from;
        DateValue to;
        const char* ends;
    };
    const Case cases[] = {
        {BalancePeriod::Day, Day(2024, 2, 28), Day(2024, 3, 1), "2024-02-28 2024-02-29 2024-03-01"},
        // 1 January 2024 is a Monday.
        {BalancePeriod::Week, Day(2024, 1, 1), Day(2024, 1, 16), "2024-01-07 2024-01-14 2024-01-16"},
        {BalancePeriod::Month, Day(2024, 1, 15), Day(2024, 4, 10),
         "2024-01-31 2024-02-29 2024-03-31 2024-04-10"},
        {BalancePeriod::Quarter, Day(2024, 2, 1), Day(2024, 12, 31),
         "2024-03-31 2024-06-30 2024-09-30 2024-12-31"},
        {BalancePeriod::Year, Day(2023, 6, 1), Day(2024, 2, 1), "2023-12-31 2024-02-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(BalancePeriodName(c.period));
        EXPECT_EQ(Dates(PeriodEnds(c.from, c.to, c.period)), c.ends);
    }
}

TEST_F(BalancesTest, SeriesHoldEachAccountsAndTheNetWorthsBalanceAtEveryPeriodsEnd)
{
    MakeReport(BalanceTransactionsSql);
    const Balances balances = Read("2024-01-01", "2024-03-31");
    const std::vector<BalanceSeries> series = ReportBalanceSeries(*m_report, balances, BalancePeriod::Month);
    std::string dump;
    for (const BalanceSeries& line : series) {
        dump += line.name + ":";
        for (const BalancePoint& point : line.points)
            dump += " " + PlainMoneyText(balances.currency(line.currency).format, point.balance);
        dump += "\n";
    }
    EXPECT_EQ(dump, "Checking: 150.00 100.00 60.00\n"
                    "Savings: 0.00 30.00 22.00\n"
                    "Yen cash: 5000 5000 6500\n"
                    "Net worth: 150.00 130.00 82.00\n"
                    "Net worth: 5000 5000 6500\n");

    // A point opens the account's rows up to its day.
    m_report->setNarrowing(BalancePointRows(series.front(), series.front().points[1]));
    EXPECT_EQ(m_report->result()->rowCount(), 3u);
    m_report->setNarrowing(BalancePointRows(series[3], series[3].points[0]));
    EXPECT_EQ(m_report->result()->rowCount(), 1u);
}

// With the amounts converted, the net worth in the base currency has its series
// too: at every end each balance at the rate of that day, the last one the
// converted closing net worth.
TEST_F(BalancesTest, ConvertedSeriesHoldTheNetWorthInTheBaseCurrencyAtEachEndsRate)
{
    ReportData& report = MakeReport(std::string(BalanceTransactionsSql) + BalanceRatesSql);
    report.setConvert(true);
    const Balances balances = Read("2024-02-01", "2024-03-31");
    const std::vector<BalanceSeries> series = ReportBalanceSeries(report, balances, BalancePeriod::Month);
    ASSERT_EQ(series.size(), 6u);
    const BalanceSeries& converted = series.back();
    EXPECT_EQ(converted.name, "Net worth in US Dollar");
    EXPECT_TRUE(converted.netWorth);
    EXPECT_EQ(converted.currency, 2u);
    std::vector<Money> figures;
    for (const BalancePoint& point : converted.points)
        figures.push_back(point.balance);
    // 130.00 + 5,000 yen at 0.0066, then 82.00 + 6,500 yen at 0.0067.
    EXPECT_EQ(figures, (std::vector<Money>{1630000, 1255500}));
    EXPECT_EQ(figures.back(), balances.netWorth().back().figures.closing);

    // Without the rates the base currency has no series rather than one of zeros.
    EXPECT_EQ(BalanceSeriesOf(balances, m_report->DataSet().rows().get(), BalancePeriod::Month).size(), 5u);
}

} // namespace
} // namespace quillet::test
