// Amounts converted to the file's base currency: each row at its own day's
// rate, the totals as the exact sums of the rounded rows, and nothing changed
// with the conversion off.
#include "conversioncases.h"

#include "report/currencynotice.h"
#include "report/daynumber.h"
#include "text/moneytext.h"

#include <gtest/gtest.h>

namespace quillet::test {
namespace {

// Every row's date, REAL AMOUNT and converted amount.
std::string Converted(const ReportTable& table)
{
    std::string lines;
    for (int row = 0; row < table.rowCount(); ++row)
        lines += std::string(table.cellText(row, ReportColumns::DateColumn)) + " " +
                 std::string(table.cellText(row, ReportColumns::RealAmountColumn)) + " " +
                 std::string(table.cellText(row, table.convertedColumn())) + "\n";
    return lines;
}

TEST_F(ConversionTest, ConvertsEachRowAtItsDaysRate)
{
    const struct
    {
        const char* name;
        const std::string& sql;
        const char* rows;
        Money total;
    } cases[] = {
        {"history on", ConvertingSql,
         "DATE REAL AMOUNT IN EUR\n"
         "2024-01-05 -$1,000.00 -€6.20\n" // yen, only a later day
         "2024-01-08 -$10.00 -€11.50\n"   // pounds, no history
         "2024-01-09 -$5.55 -€5.55\n"     // the base currency
         "2024-01-12 -$10.05 -€9.05\n"    // the nearest day before; half a cent away from zero
         "2024-01-15 -$20.00 -€18.00\n"   // a tie takes the earlier day
         "2024-01-18 $50.00 €46.00\n"     // the nearest day after
         "2024-01-20 -$100.00 -€92.00\n"  // the exact day
         "2024-01-25 $0.00 €0.00\n",      // a transfer between two shown accounts
         -963000},
        {"history off", ConvertingWithoutHistorySql,
         "DATE REAL AMOUNT IN EUR\n"
         "2024-01-05 -$1,000.00 -€6.50\n"
         "2024-01-08 -$10.00 -€11.50\n"
         "2024-01-09 -$5.55 -€5.55\n"
         "2024-01-12 -$10.05 -€9.55\n"
         "2024-01-15 -$20.00 -€19.00\n"
         "2024-01-18 $50.00 €47.50\n"
         "2024-01-20 -$100.00 -€95.00\n"
         "2024-01-25 $0.00 €0.00\n",
         -996000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportData& report = RunConverting(c.sql, {"Cash", "Bank", "Savings", "Card"}, true);
        const ReportTable table(report.result());
        EXPECT_EQ(table.columnCount(), ReportTable::ColumnCount + 1);
        EXPECT_EQ(table.convertedColumn(), ReportTable::ColumnCount);
        EXPECT_EQ(Converted(table), c.rows);
        EXPECT_EQ(report.result()->convertedTotal(), c.total);
        // The notice that amounts of several currencies are added as one goes.
        EXPECT_EQ(NoticeOf(*report.result()).text.rfind("Amounts converted to Euro at the file's", 0), 0u);
    }
}

TEST_F(ConversionTest, ATransferConvertsWhatItsShownSideGaveOrReceived)
{
    const struct
    {
        const char* account;
        Money converted;
    } cases[] = {
        // 30 dollars at the rate of the 20th, the last day before.
        {"Savings", -276000},
        // The 27.50 euros that arrived.
        {"Cash", 275000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account);
        ReportData& report = RunConverting(ConvertingSql, {c.account}, true);
        const ReportResult& result = *report.result();
        ASSERT_GT(result.rowCount(), 0u);
        EXPECT_EQ(result.convertedAmount(result.rowCount() - 1), c.converted);
    }
}

TEST_F(ConversionTest, SaysWhichDaysRatesWereTaken)
{
    ReportData& report = RunConverting(ConvertingSql, {"Cash", "Bank", "Savings", "Card"}, true);
    ASSERT_TRUE(report.result()->rateDays());
    EXPECT_EQ(DayNumberText(report.result()->rateDays()->first), "2024-01-10");
    EXPECT_EQ(DayNumberText(report.result()->rateDays()->second), "2024-02-01");
    EXPECT_EQ(ConversionNote(*report.result()),
              "Amounts converted to Euro at the file's rates of 2024-01-10 to 2024-02-01");
    // Fixed rates have no day.
    const ReportResult& fixed = *RunConverting(ConvertingWithoutHistorySql, {"Savings"}, true).result();
    EXPECT_FALSE(fixed.rateDays());
    EXPECT_EQ(ConversionNote(fixed), "Amounts converted to Euro at the file's fixed rates");
}

TEST_F(ConversionTest, TurnsOnAndOffAfterTheRunAndOnlyWithABaseCurrency)
{
    ReportData& report = RunConverting(ConvertingSql, {"Cash", "Bank", "Savings", "Card"}, false);
    const std::string unconverted = DumpTable(ReportTable(report.result()));
    EXPECT_EQ(ReportTable(report.result()).columnCount(), ReportTable::ColumnCount);
    EXPECT_EQ(report.result()->conversion(), nullptr);
    report.setConvert(true);
    EXPECT_EQ(report.result()->convertedTotal(), -963000);
    // Its column does not sort: the order stays as read.
    report.sortBy(ReportTable(report.result()).convertedColumn());
    EXPECT_TRUE(report.order().isNone());
    report.setConvert(false);
    EXPECT_EQ(DumpTable(ReportTable(report.result())), unconverted);

    ReportData& withoutBase = RunConverting(ConvertingWithoutBaseSql, {"Savings"}, true);
    EXPECT_FALSE(withoutBase.convert());
    EXPECT_EQ(withoutBase.result()->conversion(), nullptr);
    EXPECT_EQ(withoutBase.rateBook().whyUnusable(),
              "The file names no base currency: INFOTABLE_V1 has no row BASECURRENCYID");
}

// Yen have no decimals: converted amounts round to whole yen, half away from zero.
TEST_F(ConversionTest, ConvertsToABaseCurrencyWithoutDecimals)
{
    ReportData& report = RunConverting(
        ConvertingSql + "UPDATE INFOTABLE_V1 SET INFOVALUE='3' WHERE INFONAME='BASECURRENCYID';",
        {"Cash", "Bank"}, true);
    const ReportTable table(report.result());
    // 1,000 yen as they are; 5.55 euros at the euro's fixed rate of 1 are 5.55 yen, 6 in whole yen.
    EXPECT_EQ(Converted(table), "DATE REAL AMOUNT IN JPY\n"
                                "2024-01-05 -$1,000.00 -¥1,000\n"
                                "2024-01-09 -$5.55 -¥6\n"
                                "2024-01-25 $30.00 ¥28\n");
    EXPECT_EQ(report.result()->convertedTotal(), -9780000);
    // Plain numbers, as the CSV writes them, in whole yen too.
    EXPECT_EQ(PlainMoneyText(table.format(1, table.convertedColumn()), -10000000), "-1000");
}

// A report long enough to be converted in parts on several cores: every row
// takes the rate of its own day, as a single pass gives it.
TEST_F(ConversionTest, ConvertsALongReportInPartsAsInOnePass)
{
    const std::string longFile = ConvertingSql + R"sql(
DELETE FROM CHECKINGACCOUNT_V1;
DELETE FROM CURRENCYHISTORY_V1;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 730)
INSERT INTO CURRENCYHISTORY_V1 (CURRENCYID, CURRDATE, CURRVALUE)
  SELECT 2, date('2023-01-01', '+' || i || ' days'), 0.5 + i / 1000.0 FROM n;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 139999)
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  CATEGID, TRANSDATE)
  SELECT i + 1, CASE WHEN i % 3 = 0 THEN 1 ELSE 4 END, -1, 1, 'Withdrawal', 1 + (i % 997) / 100.0, 'R', 1,
    date('2023-01-01', '+' || (i % 730) || ' days') FROM n;
)sql";
    ReportData& report = MakeReport(longFile);
    Select({"Cash", "Savings"});
    report.setConvert(true);
    Run(2023, 1, 1, 2024, 12, 31);
    const ReportResult& result = *report.result();
    ASSERT_EQ(result.rowCount(), 140000u);
    Money total = 0;
    for (std::size_t row = 0; row < result.rowCount(); ++row) {
        const std::string_view date = result.text(row, ReportColumns::DateColumn);
        const bool dollars = result.text(row, ReportColumns::FromAccountColumn) == "Savings";
        const RateBook::DayRate& used = result.conversion()->rateOf(result.rows()->order[row]);
        ASSERT_EQ(used.historyDay, dollars ? DayNumber(date) : std::nullopt) << row;
        const Money expected = *ConvertAmount(result.realAmount(row), used.rate, 2);
        ASSERT_EQ(result.convertedAmount(row), expected) << row;
        total += expected;
    }
    EXPECT_EQ(result.convertedTotal(), total);
}

// A file whose accounts all keep one currency other than the base still converts.
TEST_F(ConversionTest, ConvertsAFileOfOneForeignCurrency)
{
    ReportData& report =
        RunConverting(ConvertingSql + "UPDATE ACCOUNTLIST_V1 SET CURRENCYID=2;", {"Cash"}, true);
    // 5.55 dollars on the 9th, at the rate of the 10th.
    ASSERT_EQ(report.result()->rowCount(), 2u);
    EXPECT_EQ(report.result()->convertedAmount(0), -50000);
}

} // namespace
} // namespace quillet::test
