/*
 * Supplies the accounts, transactions and rates that the balance tests share, and the steps that
 * turn them into comparable text. MakeReport must run first, as it creates the database and the
 * report that Read uses. Read then runs that report for a range and returns the balances, which
 * Dump writes out line by line. Many expected figures in the tests are worked out from the SQL
 * here, so a changed amount, date or status changes them too.
 */
#include "balancestesting.h"

#include "balances/balancetexts.h"
#include "report/readwait.h"
#include "support/fixturedb.h"
#include "text/moneytext.h"

#include <QDate>

namespace quillet::test {

// The ids need 64 bits. Scale 100 gives dollars two decimals, scale 1 gives yen none. Old is
// closed and gets no line of its own in the expected balances.
const char* const BalanceAccountsSql = R"sql(
INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, PFX_SYMBOL, SFX_SYMBOL, DECIMAL_POINT,
  GROUP_SEPARATOR, SCALE, BASECONVRATE, CURRENCY_SYMBOL) VALUES
  (1, 'US Dollar', '$', '', '.', ',', 100, 1, 'USD'), (2, 'Yen', '', ' JPY', '.', ',', 1, 0.01, 'JPY');
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, ACCOUNTTYPE, STATUS, INITIALBAL, CURRENCYID) VALUES
  (1735689600000001, 'Checking', 'Checking', 'Open', 100, 1),
  (1735689600000002, 'Savings', 'Checking', 'Open', 0, 1),
  (1735689600000003, 'Yen cash', 'Cash', 'Open', 5000, 2),
  (1735689600000004, 'Old', 'Checking', 'Closed', 0, 1);
INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES (1, 'Shop');
)sql";

// The transfers differ in the amount received: 1500 yen for 10 dollars is taken as it stands,
// while a NULL or 0 falls back to the amount sent, 10 and 5. An empty DELETEDTIME does not mean
// deleted. The splits of the last withdrawal, 25 and 15, must add up to its 40.
const char* const BalanceTransactionsSql = R"sql(
INSERT INTO CATEGORY_V1 (CATEGID, CATEGNAME, PARENTID) VALUES (1, 'Food', -1), (2, 'Home', -1);
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  CATEGID, TRANSDATE, DELETEDTIME, TOTRANSAMOUNT) VALUES
  (1735689600000101, 1735689600000001, -1, 1, 'Deposit', 50, 'R', 1, '2024-01-05', NULL, 50),
  (1735689600000102, 1735689600000001, -1, 1, 'Withdrawal', 20, 'R', 1, '2024-02-10T12:00:00', '', 20),
  (1735689600000103, 1735689600000001, 1735689600000002, -1, 'Transfer', 30, 'R', NULL, '2024-02-15', NULL, 30),
  (1735689600000104, 1735689600000002, 1735689600000001, -1, 'Transfer', 10, 'R', NULL, '2024-03-01', NULL, NULL),
  (1735689600000105, 1735689600000001, 1735689600000003, -1, 'Transfer', 10, 'R', NULL, '2024-03-05', NULL, 1500),
  (1735689600000106, 1735689600000001, -1, 1, 'Withdrawal', 7, '', 1, '2024-03-10', NULL, 7),
  (1735689600000107, 1735689600000001, -1, 1, 'Deposit', 1000, 'V', 1, '2024-03-11', NULL, 1000),
  (1735689600000108, 1735689600000001, -1, 1, 'Deposit', 500, 'R', 1, '2024-03-12', '2024-03-13T10:00:00', 500),
  (1735689600000109, 1735689600000004, 1735689600000002, -1, 'Transfer', 5, 'R', NULL, '2024-03-15', NULL, 0),
  (1735689600000110, 1735689600000002, 1735689600000004, -1, 'Transfer', 3, 'R', NULL, '2024-03-16', NULL, 3),
  (1735689600000111, 1735689600000001, -1, 1, 'Withdrawal', 40, 'R', -1, '2024-03-20T12:00:00', NULL, 40),
  (1735689600000112, 1735689600000003, -1, 1, 'Deposit', 200, 'F', 2, '2024-03-25', NULL, 200);
INSERT INTO SPLITTRANSACTIONS_V1 (SPLITTRANSID, TRANSID, CATEGID, SPLITTRANSAMOUNT) VALUES
  (1735689600000201, 1735689600000111, 1, 25), (1735689600000202, 1735689600000111, 2, 15);
)sql";

const char* const BalanceRatesSql = R"sql(
INSERT INTO INFOTABLE_V1 (INFONAME, INFOVALUE) VALUES ('BASECURRENCYID', '1');
INSERT INTO CURRENCYHISTORY_V1 (CURRENCYID, CURRDATE, CURRVALUE) VALUES (2, '2024-02-29', 0.0066),
  (2, '2024-03-31', 0.0067);
)sql";

ReportData& BalancesTest::MakeReport(const std::string& sql, bool currentLayout)
{
    // The accounts go in first, because the test's own SQL refers to them and may update them.
    const std::string all = BalanceAccountsSql + sql;
    m_connection.setPath(currentLayout ? MakeCurrentFinanceDb(all) : MakeFinanceDb(all));
    m_connection.Open();
    m_report = std::make_unique<ReportData>(m_connection);
    // Starts with every account of the report selected; a test that wants fewer deselects them
    // afterwards.
    for (int i = 0; i < m_report->accounts().count(); ++i)
        m_report->accounts().GetAccount(i)->Selected = true;
    return *m_report;
}

Balances BalancesTest::Read(const std::string& from, const std::string& to, bool includeUnreconciled)
{
    const auto value = [](const std::string& text) {
        const QDate date = QDate::fromString(QString::fromStdString(text), Qt::ISODate);
        return EncodeDate(date.year(), date.month(), date.day());
    };
    // Set on each call, so an earlier Read with another choice leaves nothing behind.
    m_report->setIncludeUnreconciled(includeUnreconciled);
    PlainReadWait wait;
    // The report has to run before the balances are read from it.
    m_report->RunReport(value(from), value(to), wait);
    return ReadReportBalances(*m_report);
}

// Writes name, currency and the four amounts without symbols, such as "Yen
// cash|Yen|5000|1500|0|6500".
std::string BalancesTest::Dump(const Balances& balances)
{
    std::string dump;
    for (const BalanceLine* line : balances.lines()) {
        dump += line->name + "|" + balances.currency(line->currency).name;
        for (int column = BalanceColumns::Opening; column < BalanceColumns::Count; ++column)
            dump += "|" + BalanceAmountText(balances, *line, column, CsvAmounts::Plain);
        dump += "\n";
    }
    return dump;
}

} // namespace quillet::test
