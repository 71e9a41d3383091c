#pragma once

#include "db/connection.h"
#include "report/reporttable.h"
#include "reportview/qvreport.h"
#include "support/fakedialogs.h"
#include "support/moneyformatguard.h"
#include "text/money.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quillet::test {

// Open accounts Cash (1), Bank (2) and Savings (4), the closed account Old (3),
// payees, categories (Food, Bills, Kid's, food) and sub-categories.
extern const char* const AccountsSql;

// An INSERT of transactions given as rows
// (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS, NOTES, CATEGID, SUBCATEGID,
// TRANSDATE).
std::string Transactions(const std::string& rows);

// Every test starts with the dollar format ("$1,234.50", "-$1,234.50") and fake
// dialogs, and gets its settings back afterwards.
class ReportTest : public ::testing::Test
{
protected:
    void TearDown() override;

    // A report in a tab on a finance database of AccountsSql and the given SQL.
    TQVReport& MakeReport(const std::string& sql);
    void Select(const std::vector<std::string>& accountNames);
    void Run(int startYear, int startMonth, int startDay, int endYear, int endMonth, int endDay);

    MoneyFormatGuard m_format{DollarFormat()};
    FakeDialogs m_dialogs;
    Connection m_connection;
    QWidget m_tab;
    TQVReport* m_report = nullptr;
};

// The table as lines of cells joined by "|", the header row first.
std::string DumpTable(const ReportTable& table);

} // namespace quillet::test
