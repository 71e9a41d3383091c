/*
 * Builds a report over a fresh fixture database: the function writes and opens the file, selects
 * two accounts and runs 2024, and the test class applies it to its own members.
 */
#include "analysistesting.h"

#include "summarytesting.h"
#include "support/fixturedb.h"
#include "text/moneytext.h"

namespace quillet::test {

SummaryTest::SummaryTest()
{
    m_report = &MakeSummaryReport(m_tab, m_connection, SummaryFixtureSql);
    m_path = m_connection.path();
}

TQVReport& MakeSummaryReport(QWidget& tab, Connection& connection, const std::string& transactionsSql)
{
    connection.setPath(MakeFinanceDb(std::string(SummaryNamesSql) + transactionsSql));
    connection.Open();
    // The tab is the parent and deletes the report, so the returned reference lives no longer than
    // the tab.
    auto* report = new TQVReport(&tab, connection);
    report->setObjectName(QStringLiteral("QVReport"));
    for (const std::string name : {"Cash", "Bank"})
        report->data().accounts().FindAccount(name)->Selected = true;
    report->RunReport(EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31));
    return *report;
}

} // namespace quillet::test
