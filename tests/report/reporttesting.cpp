#include "reporttesting.h"

#include "report/reporttable.h"
#include "support/fixturedb.h"
#include "text/moneytext.h"

namespace quillet::test {

const char* const AccountsSql = R"sql(
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, STATUS, INITIALBAL, CURRENCYID) VALUES
  (1, 'Cash', 'Open', 10.5, 1), (2, 'Bank', 'Open', 0, 1), (3, 'Old', 'Closed', 0, 1),
  (4, 'Savings', 'Open', -2.25, 2);
INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES (1, 'Shop'), (2, 'Employer');
INSERT INTO CATEGORY_V1 (CATEGID, CATEGNAME) VALUES (1, 'Food'), (2, 'Bills'), (3, 'Kid''s'), (4, 'food');
INSERT INTO SUBCATEGORY_V1 (SUBCATEGID, SUBCATEGNAME, CATEGID) VALUES (1, 'Groceries', 1), (2, 'Power', 2),
  (3, 'Snacks', 1);
)sql";

std::string Transactions(const std::string& rows)
{
    return "INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, "
           "TRANSAMOUNT, STATUS,"
           " NOTES, CATEGID, SUBCATEGID, TRANSDATE) VALUES " +
           rows + ";";
}

void ReportTest::TearDown()
{
    for (const std::string& line : m_dialogs.log)
        EXPECT_NE(line.rfind("fatal: ", 0), 0u) << "unexpected last-resort error box";
}

TQVReport& ReportTest::MakeReport(const std::string& sql)
{
    m_connection.setPath(MakeFinanceDb(std::string(AccountsSql) + sql));
    m_connection.Open();
    m_report = new TQVReport(&m_tab, m_connection);
    return *m_report;
}

void ReportTest::Select(const std::vector<std::string>& accountNames)
{
    for (int i = 0; i < m_report->FAccounts->count(); ++i)
        m_report->FAccounts->GetAccount(i)->Selected = false;
    for (const std::string& name : accountNames) {
        TQVRAccount* account = m_report->FAccounts->FindAccount(name);
        ASSERT_NE(account, nullptr) << name;
        account->Selected = true;
    }
}

void ReportTest::Run(int startYear, int startMonth, int startDay, int endYear, int endMonth, int endDay)
{
    m_report->RunReport(EncodeDate(startYear, startMonth, startDay), EncodeDate(endYear, endMonth, endDay));
}

std::string DumpTable(const ReportTable& table)
{
    std::string dump;
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int column = 0; column < ReportTable::ColumnCount; ++column) {
            if (column > 0)
                dump += '|';
            dump += table.cellText(row, column);
        }
        dump += '\n';
    }
    return dump;
}

} // namespace quillet::test
