/*
 * Builds small finance databases and runs reports on them for the tests of this directory. A
 * ReportDataTest goes through MakeReport, then Select, then Run, since the latter two work on the
 * report that MakeReport creates. NestedReportTest does the same steps in its constructor, so its
 * tests start with the rows read. The expected sums come from SQL on the database file, apart from
 * the report's own reading.
 */
#include "reporttesting.h"

#include "report/readwait.h"
#include "support/fixturedb.h"
#include "support/nestedledger.h"
#include "support/querylines.h"
#include "text/moneytext.h"

namespace quillet::test {

// ShuffledTransactions counts on accounts 1 to 4, payees 1 and 2 and categories 1 to 4 being here.
// The statements end in semicolons, so more SQL can follow directly.
const char* const AccountsSql = R"sql(
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, STATUS, INITIALBAL, CURRENCYID) VALUES
  (1, 'Cash', 'Open', 10.5, 1), (2, 'Bank', 'Open', 0, 1), (3, 'Old', 'Closed', 0, 1),
  (4, 'Savings', 'Open', -2.25, 2);
INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES (1, 'Shop'), (2, 'Employer');
INSERT INTO CATEGORY_V1 (CATEGID, CATEGNAME) VALUES (1, 'Food'), (2, 'Bills'), (3, 'Kid''s'), (4, 'food');
INSERT INTO SUBCATEGORY_V1 (SUBCATEGID, SUBCATEGNAME, CATEGID) VALUES (1, 'Groceries', 1), (2, 'Power', 2),
  (3, 'Snacks', 1);
)sql";

// The rows go in as they are, so the caller quotes texts and doubles apostrophes. At least one row
// is needed, as VALUES without rows is a syntax error.
std::string Transactions(const std::string& rows)
{
    return "INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, "
           "TRANSAMOUNT, STATUS,"
           " NOTES, CATEGID, SUBCATEGID, TRANSDATE) VALUES " +
           rows + ";";
}

std::string ShuffledTransactions(int count, const std::function<std::int64_t(int)>& idOf)
{
    std::string rows;
    for (int i = 1; i <= count; ++i) {
        // 7 and 9 share no factor, so nine rows in a run take the days 1 to 9 once: 8, 6, 4, 2, 9,
        // 7, 5, 3, 1. The day must stay a single digit because the text below already holds its
        // leading zero.
        const int day = 1 + (i * 7) % 9;
        const char* codes[] = {"'Withdrawal'", "'Deposit'", "'Transfer'"};
        // Row 2 is a transfer from account 3 to account 4, of 2.25, on 2009-03-06. The receiving
        // account is the next one round, 4 being followed by 1, so it differs from the paying one.
        // Other rows have -1 there.
        rows += (i > 1 ? ",(" : "(") + std::to_string(idOf ? idOf(i) : i) + ", " + std::to_string(1 + i % 4) +
                ", " + (i % 3 == 2 ? std::to_string(1 + (i + 1) % 4) : "-1") + ", " +
                std::to_string(1 + i % 2) + ", " + codes[i % 3] + ", " + std::to_string(i) + ".25, 'R', 'n" +
                std::to_string(i % 11) + "', " + std::to_string(1 + i % 4) + ", NULL, '2009-03-0" +
                std::to_string(day) + "')";
    }
    return Transactions(rows);
}

void OpenReportDb(Connection& connection, const std::string& sql)
{
    // An open connection would stay on its file.
    connection.Close();
    // The shared rows go in first, so the given SQL can refer to their ids.
    connection.setPath(MakeFinanceDb(std::string(AccountsSql) + sql));
    connection.Open();
}

// The assertion leaves this function only, not the calling test: after an unknown name the test
// goes on with just the names before it selected.
void SelectAccounts(TQVRAccounts& accounts, const std::vector<std::string>& names)
{
    for (int i = 0; i < accounts.count(); ++i)
        accounts.GetAccount(i)->Selected = false;
    for (const std::string& name : names) {
        TQVRAccount* account = accounts.FindAccount(name);
        ASSERT_NE(account, nullptr) << name;
        account->Selected = true;
    }
}

// The last row ends in a line break too, so expected texts need it. A "|" within a cell is not
// escaped.
std::string DumpTable(const ReportTable& table)
{
    std::string dump;
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int column = 0; column < table.columnCount(); ++column) {
            if (column > 0)
                dump += '|';
            dump += table.cellText(row, column);
        }
        dump += '\n';
    }
    return dump;
}

// A further call replaces the report, so references from an earlier call no longer hold.
ReportData& ReportDataTest::MakeReport(const std::string& sql)
{
    OpenReportDb(m_connection, sql);
    m_report = std::make_unique<ReportData>(m_connection);
    return *m_report;
}

void ReportDataTest::Select(const std::vector<std::string>& accountNames)
{
    SelectAccounts(m_report->accounts(), accountNames);
}

ReportData::RunOutcome ReportDataTest::Run(int startYear, int startMonth, int startDay, int endYear,
                                           int endMonth, int endDay)
{
    PlainReadWait wait;
    return m_report->RunReport(EncodeDate(startYear, startMonth, startDay),
                               EncodeDate(endYear, endMonth, endDay), wait);
}

// The path is kept because sqlCents opens the same file by it later.
NestedReportTest::NestedReportTest() : m_path(MakeCurrentFinanceDb(NestedLedgerSql))
{
    m_connection.setPath(m_path);
    m_connection.Open();
    m_report = std::make_unique<ReportData>(m_connection);
    SelectAccounts(m_report->accounts(), {"Cheque"});
    PlainReadWait wait;
    m_report->RunReport(EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31), wait);
}

const std::vector<NestedReportTest::Category>& NestedReportTest::Categories()
{
    // Groceries occurs under Food as 2 and under Bills as 8, so only the whole path tells them
    // apart.
    static const std::vector<Category> categories = {{{"Food"}, 1},
                                                     {{"Food", "Groceries"}, 2},
                                                     {{"Food", "Groceries", "Organic"}, 3},
                                                     {{"Food", "Dining"}, 4},
                                                     {{"Bills"}, 5},
                                                     {{"Bills", "Groceries"}, 8},
                                                     {{"Orphan"}, 6},
                                                     {{"Loop"}, 7}};
    return categories;
}

// UNION drops ids already found, so a ring of parents ends instead of recursing forever. Amounts
// become whole cents row by row, 12.34 giving 1234, so the sum gathers no floating-point error.
// Codes other than Deposit count as money out, and rows of all accounts are included. Cutting
// TRANSDATE to ten characters keeps rows with a time on the last day, and COALESCE gives 0 where
// no row fits.
std::int64_t NestedReportTest::sqlCents(int categoryId, const std::string& from, const std::string& to) const
{
    const std::string lines = QueryLines(
        m_path, "WITH RECURSIVE UNDER(ID) AS (SELECT " + std::to_string(categoryId) +
                    " UNION SELECT C.CATEGID FROM CATEGORY_V1 C JOIN UNDER U ON C.PARENTID = U.ID)"
                    " SELECT COALESCE(SUM(CAST(ROUND(CASE TRANSCODE WHEN 'Deposit' THEN TRANSAMOUNT"
                    " ELSE -TRANSAMOUNT END * 100) AS INTEGER)), 0) FROM CHECKINGACCOUNT_V1"
                    " WHERE CATEGID IN UNDER AND substr(TRANSDATE, 1, 10) BETWEEN '" +
                    from + "' AND '" + to + "'");
    return std::stoll(lines);
}

} // namespace quillet::test
