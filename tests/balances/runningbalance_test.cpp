/*
 * Tests the added balance column: a row carries its account's balance just after it, keeps that
 * balance when sorted, and passes it on to the CSV. showRunningBalance builds the report, narrows
 * it to one account and sets the column; Read then runs it over March 2024, and rows turns the
 * result into text to compare. In each test the column is set before Read.
 */
#include "balancestesting.h"

#include "balances/runningbalance.h"
#include "output/reportcsv.h"
#include "report/reportcolumns.h"
#include "report/reporttable.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace quillet::test {
namespace {

class RunningBalanceTest : public BalancesTest
{
protected:
    // Selects by exact name and deselects the other accounts, so a misspelt name leaves none
    // selected.
    void showRunningBalance(const std::string& account)
    {
        ReportData& report = MakeReport(BalanceTransactionsSql);
        for (int i = 0; i < report.accounts().count(); ++i)
            report.accounts().GetAccount(i)->Selected =
                report.accounts().GetAccount(i)->AccountName == account;
        report.setAddedColumn(RunningBalanceMaker(report));
    }

    // Each shown row as "DATE|AMOUNT|BALANCE".
    std::string rows() const
    {
        // Row 0 holds the headings, so the loop starts at 1. The balance is read from the last
        // column, which is its place only while the added column is on.
        const ReportTable table(m_report->result());
        std::string lines;
        for (int row = 1; row < table.rowCount(); ++row) {
            lines += std::string(table.cellText(row, ReportColumns::DateColumn)) + "|";
            lines += std::string(table.cellText(row, ReportColumns::AmountColumn)) + "|";
            lines += std::string(table.cellText(row, table.columnCount() - 1)) + "\n";
        }
        return lines;
    }
};

TEST_F(RunningBalanceTest, EachRowHoldsTheAccountsBalanceAfterIt)
{
    struct Case
    {
        const char* account;
        bool includeUnreconciled;
        const char* rows;
    };
    // Split parts move their own amounts; a transfer in brings what arrived.
    const Case cases[] = {
        {"Checking", false,
         "2024-03-01|$10.00|$110.00\n2024-03-05|$10.00|$100.00\n2024-03-20|$25.00|$75.00\n"
         "2024-03-20|$15.00|$60.00\n"},
        {"Checking", true,
         "2024-03-01|$10.00|$110.00\n2024-03-05|$10.00|$100.00\n2024-03-10|$7.00|$93.00\n"
         "2024-03-20|$25.00|$68.00\n2024-03-20|$15.00|$53.00\n"},
        {"Yen cash", true, "2024-03-05|$10.00|6,500 JPY\n2024-03-25|$200.00|6,700 JPY\n"},
        {"Savings", false, "2024-03-01|$10.00|$20.00\n2024-03-15|$5.00|$25.00\n2024-03-16|$3.00|$22.00\n"},
    };
    // Checking opens at $100.00 and gets $10.00, so its first row reads $110.00. Counting
    // unreconciled rows brings in the $7.00 of 10 March and lowers the later balances by it,
    // $75.00 to $68.00. In yen the transfer still shows $10.00, but the balance rises by the 1,500
    // received, 5,000 to 6,500.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        showRunningBalance(c.account);
        Read("2024-03-01", "2024-03-31", c.includeUnreconciled);
        EXPECT_EQ(ReportTable(m_report->result()).cellText(0, ReportColumns::Count), "BALANCE");
        EXPECT_EQ(rows(), c.rows);
    }
}

TEST_F(RunningBalanceTest, SortedRowsKeepTheirOwnBalanceAndTheCsvWritesIt)
{
    showRunningBalance("Checking");
    Read("2024-03-01", "2024-03-31");
    m_report->sortBy(ReportColumns::AmountColumn);
    EXPECT_EQ(rows(), "2024-03-01|$10.00|$110.00\n2024-03-05|$10.00|$100.00\n2024-03-20|$15.00|$60.00\n"
                      "2024-03-20|$25.00|$75.00\n");
    // Sorting by the balance itself is not offered: the order stays.
    m_report->sortBy(ReportColumns::Count);
    // Count is one past the last built-in column, hence the index of the added one.
    EXPECT_EQ(m_report->order().column, ReportColumns::AmountColumn);

    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    WriteReportCsv(ReportTable(m_report->result()), CsvAmounts::Plain, csv);
    const std::string text = csv.data().toStdString();
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "DATE,AMOUNT,\"REAL AMOUNT\",\"FROM ACCOUNT\",\"TO "
                                                 "ACCOUNT\",PAYEE,CODE,CATEGORY,SUBCATEGORY,NOTES,BALANCE");
    // The leading comma and the line end pin the match to the last field of a row.
    EXPECT_NE(text.find(",110.00\r\n"), std::string::npos) << text;

    // Off again: the table is as without it.
    m_report->setAddedColumn({});
    EXPECT_EQ(ReportTable(m_report->result()).columnCount(), ReportColumns::Count);
}

TEST_F(RunningBalanceTest, IsOfferedOnlyForOneAccount)
{
    MakeReport(BalanceTransactionsSql);
    m_report->setAddedColumn(RunningBalanceMaker(*m_report));
    Read("2024-03-01", "2024-03-31");
    // No account was deselected here, so the column set before the run is gone after it.
    EXPECT_FALSE(HasOneAccount(*m_report));
    EXPECT_FALSE(m_report->hasAddedColumn());
}

} // namespace
} // namespace quillet::test
