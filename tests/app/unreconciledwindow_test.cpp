// A file of today's layout in the window, where many transactions are never
// reconciled: the choice to include them, where it is offered and remembered.
#include "windowtesting.h"

#include "app/statusbar.h"
#include "reportview/qvreport.h"
#include "support/fixturedb.h"

#include <QAction>
#include <QLabel>

namespace quillet::test {
namespace {

const QDate JanFirst(2025, 1, 1);
const QDate JanLast(2025, 1, 31);

// One reconciled withdrawal, two not reconciled (one with a time on the last
// day), a void and a deleted one.
const char* const CurrentSql = R"sql(
INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, PFX_SYMBOL, SFX_SYMBOL, DECIMAL_POINT, GROUP_SEPARATOR,
  CURRENCY_SYMBOL) VALUES (1, 'Dollar', '$', '', '.', ',', 'USD');
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, ACCOUNTTYPE, STATUS, INITIALBAL, CURRENCYID)
  VALUES (1, 'Cheque', 'Checking', 'Open', 0, 1);
INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES (1, 'Shop');
INSERT INTO CATEGORY_V1 (CATEGID, CATEGNAME, ACTIVE, PARENTID) VALUES (1, 'Food', 1, -1), (2, 'Groceries', 1, 1);
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  CATEGID, TRANSDATE, DELETEDTIME) VALUES
  (1, 1, -1, 1, 'Withdrawal', 12, 'R', 2, '2025-01-03T12:00:00', NULL),
  (2, 1, -1, 1, 'Deposit', 100, '', 1, '2025-01-06T12:00:00', NULL),
  (3, 1, -1, 1, 'Withdrawal', 4, 'F', 2, '2025-01-31T23:10:00', NULL),
  (4, 1, -1, 1, 'Withdrawal', 5, 'V', 2, '2025-01-09T12:00:00', NULL),
  (5, 1, -1, 1, 'Withdrawal', 9, 'R', 2, '2025-01-10T12:00:00', '2025-01-11T08:00:00');
)sql";

class UnreconciledWindowTest : public ReportWindowTest
{
protected:
    QAction* includeAction() const { return Control<QAction>(*window, "actIncludeUnreconciled"); }
    QString statusMessage() const { return Control<TStatusBar>(*window, "sbarMain")->message(); }
};

TEST_F(UnreconciledWindowTest, TheStatusBarOffersTheLeftOutRowsAndTheChoiceIsKeptForTheFile)
{
    const std::string path = MakeCurrentFinanceDb(CurrentSql);
    openWindowOn(path);
    setDates(JanFirst, JanLast);
    click("btnNew");
    EXPECT_EQ(rows(*report()), Lines{"2025-01-03 -$12.00 Withdrawal Food/Groceries"});
    EXPECT_TRUE(statusMessage().startsWith(QStringLiteral("2 transactions in these dates are not reconciled")))
        << statusMessage().toStdString();
    EXPECT_FALSE(includeAction()->isChecked());

    // The offer's link, as a click on it gives it.
    emit Control<TStatusBar>(*window, "sbarMain")->messageLinkActivated(QStringLiteral("quillet:include-unreconciled"));
    EXPECT_TRUE(includeAction()->isChecked());
    EXPECT_EQ(rows(*report()), (Lines{"2025-01-03 -$12.00 Withdrawal Food/Groceries",
                                      "2025-01-06 $100.00 Deposit Food/", "2025-01-31 -$4.00 Withdrawal Food/Groceries"}));
    EXPECT_FALSE(statusMessage().contains(QStringLiteral("not reconciled")));

    // Remembered for this file at the next start.
    window.reset();
    openWindowOn(path);
    EXPECT_TRUE(includeAction()->isChecked());
    setDates(JanFirst, JanLast);
    click("btnNew");
    EXPECT_EQ(rows(*report()).size(), 3u);

    // Another file starts with reconciled rows only.
    window.reset();
    openWindowOn(MakeCurrentFinanceDb(CurrentSql));
    EXPECT_FALSE(includeAction()->isChecked());
}

TEST_F(UnreconciledWindowTest, AnEmptyReportOfReconciledRowsOffersTheOthers)
{
    openWindowOn(MakeCurrentFinanceDb(CurrentSql));
    setDates(QDate(2025, 1, 4), QDate(2025, 1, 31));
    click("btnNew");
    EXPECT_TRUE(rows(*report()).empty());
    const auto* notice = Control<QLabel>(*report(), "FEmptyNotice");
    EXPECT_TRUE(notice->text().contains(QStringLiteral("2 transactions in these dates are not reconciled.")))
        << notice->text().toStdString();
    emit report()->offerTaken();
    EXPECT_TRUE(includeAction()->isChecked());
    EXPECT_EQ(rows(*report()).size(), 2u);
}

} // namespace
} // namespace quillet::test
