/*
 * Supplies the summary tests with finance data and a report already run over it. The names are one
 * block of SQL and the transactions another, so a test can bring its own transactions and still
 * use the same accounts, payees and categories. MakeSummaryData joins the two, opens the file and
 * runs the report.
 */
#include "summarytesting.h"

#include "report/readwait.h"
#include "support/fixturedb.h"
#include "text/moneytext.h"

namespace quillet::test {

// The transactions refer to these rows by id, so a changed id moves amounts to other groups in the
// expected texts.
const char* const SummaryNamesSql = R"sql(
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, STATUS, INITIALBAL, CURRENCYID) VALUES
  (1, 'Cash', 'Open', 0, 1), (2, 'Bank', 'Open', 0, 1), (3, 'Old', 'Closed', 0, 1),
  (4, 'Savings', 'Open', 0, 1);
INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES (1, 'Shop'), (2, 'Employer'), (3, ''), (4, 'Café Luna');
INSERT INTO CATEGORY_V1 (CATEGID, CATEGNAME) VALUES (1, 'Food'), (2, 'Bills'), (3, ''), (4, 'Income');
INSERT INTO SUBCATEGORY_V1 (SUBCATEGID, SUBCATEGNAME, CATEGID) VALUES (1, 'Groceries', 1), (2, 'Power', 2),
  (3, 'Dining', 1), (4, 'Water', 2);
)sql";

// Of the 17 rows a report of Cash and Bank over 2024 shows 14: row 11 is not reconciled, row 12
// touches only Savings and row 17 is dated 2025. Row 8 names a payee and a category that do not
// exist, and row 7 the category with the empty name; both end up in the group without a category.
// A new row changes the counts and sums expected in several tests.
const char* const SummaryFixtureSql = R"sql(
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  NOTES, CATEGID, SUBCATEGID, TRANSDATE) VALUES
  (1, 1, -1, 1, 'Withdrawal', 12.34, 'R', '', 1, 1, '2024-01-03'),
  (2, 2, -1, 2, 'Deposit', 2500, 'R', '', 4, NULL, '2024-01-15'),
  (3, 1, -1, 4, 'Withdrawal', 0.01, 'R', '', 1, 3, '2024-01-31'),
  (4, 2, -1, 1, 'Withdrawal', 99.99, 'R', '', 2, 2, '2024-02-01'),
  (5, 1, 2, 3, 'Transfer', 200, 'R', 'between two shown', NULL, NULL, '2024-02-10'),
  (6, 4, 1, 3, 'Transfer', 150.5, 'R', 'in from Savings', NULL, NULL, '2024-03-05'),
  (7, 2, 4, 3, 'Transfer', 75.25, 'R', 'out to Savings', 3, NULL, '2024-03-06'),
  (8, 1, -1, 9, 'Withdrawal', 3.3, 'R', 'unknown payee', 9, NULL, '2024-03-06'),
  (9, 2, -1, 1, 'Withdrawal', 1234.56, 'R', '', 2, 4, '2024-05-20'),
  (10, 2, -1, 2, 'Deposit', 0.1, 'R', '', 4, NULL, '2024-05-20'),
  (11, 1, -1, 1, 'Withdrawal', 45, 'V', 'not reconciled', 1, 1, '2024-05-21'),
  (12, 4, -1, 1, 'Withdrawal', 60, 'R', 'Savings only', 1, 1, '2024-06-01'),
  (13, 1, -1, 4, 'Withdrawal', 18.2, 'R', '', 1, NULL, '2024-07-04'),
  (14, 2, -1, 2, 'Deposit', 2500, 'R', '', 4, NULL, '2024-08-15'),
  (15, 1, -1, 1, 'Deposit', 5.55, 'R', 'refund', 1, 1, '2024-08-16'),
  (16, 2, -1, 1, 'Withdrawal', 1000000.01, 'R', 'large', 2, 2, '2024-12-31'),
  (17, 1, -1, 1, 'Withdrawal', 7, 'R', 'next year', 1, 1, '2025-01-01');
)sql";

// The running total goes up, down and up again; the money in alone leaves the range.
const char* const OverflowingMoneyInSql = R"sql(
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  CATEGID, TRANSDATE) VALUES
  (1, 1, -1, 1, 'Deposit', 900000000000000, 'R', 1, '2024-01-01'),
  (2, 1, -1, 1, 'Withdrawal', 900000000000000, 'R', 1, '2024-01-02'),
  (3, 1, -1, 1, 'Deposit', 900000000000000, 'R', 1, '2024-01-03');
)sql";

std::unique_ptr<ReportData> MakeSummaryData(Connection& connection, const std::string& transactionsSql)
{
    // The names go first, and the path is set before the connection is opened on it. The
    // connection remains the caller's.
    connection.setPath(MakeFinanceDb(std::string(SummaryNamesSql) + transactionsSql));
    connection.Open();
    auto report = std::make_unique<ReportData>(connection);
    // Savings is left unselected, so a transfer to or from it counts as money out or in, while one
    // between Cash and Bank adds nothing. Both names must exist in SummaryNamesSql, as the account
    // found is used directly.
    for (const std::string name : {"Cash", "Bank"})
        report->accounts().FindAccount(name)->Selected = true;
    PlainReadWait wait;
    report->RunReport(EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31), wait);
    return report;
}

} // namespace quillet::test
