// Over time by tag: a row is on the line of each of its tags, the Total line
// counts it once, and a tag's figure opens exactly its rows.
#include "db/connection.h"
#include "output/overtimecsv.h"
#include "overtime/overtimegrid.h"
#include "report/readwait.h"
#include "report/reportdata.h"
#include "support/fixturedb.h"
#include "support/moneyformatguard.h"
#include "support/taggedledger.h"
#include "text/moneytext.h"

#include <gtest/gtest.h>

namespace quillet::test {
namespace {

TEST(TagOverTime, EachTagsLineCountsItsRowsAndTheTotalCountsEachOnce)
{
    const MoneyFormatGuard format{DollarFormat()};
    Connection connection;
    connection.setPath(MakeCurrentFinanceDb(TaggedLedgerSql));
    connection.Open();
    ReportData report(connection);
    report.accounts().GetAccount(0)->Selected = true;
    PlainReadWait wait;
    report.RunReport(EncodeDate(2025, 3, 1), EncodeDate(2025, 4, 30), wait);
    const OverTimeGrid grid = BuildOverTime(*report.result(), OverTimeRows::Tag, OverTimePeriod::Month);
    EXPECT_EQ(OverTimeCsv(grid, OverTimeFigure::Net, CsvAmounts::Plain),
              "Tag,2025-03,2025-04,Total,Average\r\n"
              "Tax,-100.00,-10.00,-110.00,-55.00\r\n"
              "trip,-110.00,,-110.00,-55.00\r\n"
              "\"(no tag)\",,-13.00,-13.00,-6.50\r\n"
              "Total,-110.00,-23.00,-133.00,-66.50\r\n");
    for (int line = 0; line < grid.lineCount(); ++line) {
        SCOPED_TRACE(grid.lineText(line));
        report.setNarrowing(grid.narrowing(line, std::nullopt, OverTimeFigure::Net));
        EXPECT_EQ(report.result()->total(), *grid.lineTotal(line, OverTimeFigure::Net));
    }
}

// Converted, every tag's line adds the amounts in the base currency, as the Total line does.
TEST(TagOverTime, TagLinesAddTheConvertedAmounts)
{
    const MoneyFormatGuard format{DollarFormat()};
    Connection connection;
    connection.setPath(MakeCurrentFinanceDb(std::string(TaggedLedgerSql) + TaggedLedgerRatesSql));
    connection.Open();
    ReportData report(connection);
    report.accounts().GetAccount(0)->Selected = true;
    report.setConvert(true);
    PlainReadWait wait;
    report.RunReport(EncodeDate(2025, 3, 1), EncodeDate(2025, 4, 30), wait);
    const OverTimeGrid grid = BuildOverTime(*report.result(), OverTimeRows::Tag, OverTimePeriod::Year);
    std::string totals;
    for (int line = 0; line < grid.lineCount(); ++line)
        totals += grid.lineText(line) + " " + std::to_string(*grid.lineTotal(line, OverTimeFigure::Net)) + "\n";
    EXPECT_EQ(totals, "Tax -550000\ntrip -550000\n(no tag) -65000\n");
}

} // namespace
} // namespace quillet::test
