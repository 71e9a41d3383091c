#pragma once

#include "analysis/reportviews.h"
#include "db/connection.h"
#include "reportview/qvreport.h"
#include "summary/summarytree.h"
#include "summarytesting.h"
#include "support/fakedialogs.h"
#include "support/moneyformatguard.h"
#include "support/querylines.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillet::test {

// A report over SummaryFixtureSql for Cash and Bank over 2024, with the dollar format.
class SummaryTest : public ::testing::Test
{
protected:
    SummaryTest();

    // The fixture's file, for statements of the test's own.
    const std::string& databasePath() const { return m_path; }
    TQVReport& report() { return *m_report; }

    MoneyFormatGuard m_format{DollarFormat()};
    FakeDialogs m_dialogs;
    Connection m_connection;
    ReportViews m_tab;
    TQVReport* m_report = nullptr;
    std::string m_path;
};

// A report in a tab of its own over the given SQL after the fixture's accounts
// and names, all open accounts selected, over 2024.
TQVReport& MakeSummaryReport(QWidget& tab, Connection& connection, const std::string& transactionsSql);

// A report of its own over MakeSummaryReport, for a test with a fixture of its own.
struct OwnSummaryReport
{
    explicit OwnSummaryReport(const std::string& transactionsSql)
        : report(MakeSummaryReport(tab, connection, transactionsSql))
    {
    }

    MoneyFormatGuard format{DollarFormat()};
    FakeDialogs dialogs;
    Connection connection;
    ReportViews tab;
    TQVReport& report;
};

} // namespace quillet::test
