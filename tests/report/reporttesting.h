#pragma once

#include "db/connection.h"
#include "report/reportdata.h"
#include "report/reporttable.h"
#include "support/moneyformatguard.h"
#include "text/money.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quillet::test {

// Open accounts Cash (1), Bank (2) and Savings (4), the closed account Old (3),
// payees, categories (Food, Bills, Kid's, food) and sub-categories.
extern const char* const AccountsSql;

// An INSERT of transactions given as rows
// (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS, NOTES, CATEGID, SUBCATEGID,
// TRANSDATE).
std::string Transactions(const std::string& rows);

// Transactions entered out of date order on a few dates, so that many share a
// date and their order within it is the engine's. The i-th (from 1) has the id
// idOf(i), or i without idOf.
std::string ShuffledTransactions(int count, const std::function<std::int64_t(int)>& idOf = {});

// Opens the connection on a finance database of AccountsSql and the given SQL.
void OpenReportDb(Connection& connection, const std::string& sql);

// Selects the named accounts and no other.
void SelectAccounts(TQVRAccounts& accounts, const std::vector<std::string>& names);

// The table as lines of cells joined by "|", the header row first.
std::string DumpTable(const ReportTable& table);

// A report's data without a window, on a finance database of AccountsSql and
// the given SQL. Every test starts with the dollar format ("$1,234.50",
// "-$1,234.50") and gets its settings back afterwards.
class ReportDataTest : public ::testing::Test
{
protected:
    ReportData& MakeReport(const std::string& sql);
    void Select(const std::vector<std::string>& accountNames);
    // Runs with a plain wait: the rows are in when it returns.
    ReportData::RunOutcome Run(int startYear, int startMonth, int startDay, int endYear, int endMonth,
                               int endDay);

    MoneyFormatGuard m_format{DollarFormat()};
    Connection m_connection;
    std::unique_ptr<ReportData> m_report;
};

// A report of Cheque over 2024 on a file of nested categories (NestedLedgerSql),
// with the dollar format, and the sums SQLite makes of its rows.
class NestedReportTest : public ::testing::Test
{
protected:
    NestedReportTest();

    struct Category
    {
        // From the top down, as the views name the category.
        std::vector<std::string> path;
        // Its CATEGID in the file.
        int id;
    };
    // Every category of the file that rows use, directly or below it.
    static const std::vector<Category>& Categories();

    // The signed amounts, in cents, of the rows of the category and of every
    // category under it, dated from..to (yyyy-mm-dd, both included), summed by SQLite.
    std::int64_t sqlCents(int categoryId, const std::string& from = "2024-01-01",
                          const std::string& to = "2024-12-31") const;

    MoneyFormatGuard m_format{DollarFormat()};
    std::string m_path;
    Connection m_connection;
    std::unique_ptr<ReportData> m_report;
};

} // namespace quillet::test
