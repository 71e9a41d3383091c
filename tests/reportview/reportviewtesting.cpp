/*
 * Puts a report over a test database into the fixture's tab and drives it; MakeReport comes first,
 * since Select and Run go through the pointer it stores.
 */
#include "reportviewtesting.h"

#include "text/moneytext.h"

namespace quillet::test {

void ReportTest::TearDown()
{
    // With position 0, rfind matches only at the start of a line, so "Error: fatal: x" passes.
    for (const std::string& line : m_dialogs.log)
        EXPECT_NE(line.rfind("fatal: ", 0), 0u) << "unexpected last-resort error box";
}

TQVReport& ReportTest::MakeReport(const std::string& sql)
{
    OpenReportDb(m_connection, sql);
    m_report = new TQVReport(&m_tab, m_connection);
    return *m_report;
}

void ReportTest::Select(const std::vector<std::string>& accountNames)
{
    SelectAccounts(m_report->data().accounts(), accountNames);
}

void ReportTest::Run(int startYear, int startMonth, int startDay, int endYear, int endMonth, int endDay)
{
    m_report->RunReport(EncodeDate(startYear, startMonth, startDay), EncodeDate(endYear, endMonth, endDay));
}

} // namespace quillet::test
