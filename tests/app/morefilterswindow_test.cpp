// The window of more filters beside the main one: tags, payees, amounts and
// inner transfers on the active report, named in the status bar, cleared by Clear.
#include "windowtesting.h"

#include "app/statusbar.h"
#include "reportview/qvreport.h"
#include "support/fixturedb.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace quillet::test {
namespace {

// Three transactions, each set apart by a different filter: 120 to Shop tagged Tax, 8 to Cafe
// tagged trip, and an untagged transfer of 50 between the two accounts. With both accounts in the
// report, that transfer counts as an inner one.
const char* const TaggedSql = R"sql(
INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, PFX_SYMBOL, SFX_SYMBOL, DECIMAL_POINT, GROUP_SEPARATOR,
  CURRENCY_SYMBOL) VALUES (1, 'Dollar', '$', '', '.', ',', 'USD');
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, ACCOUNTTYPE, STATUS, INITIALBAL, CURRENCYID)
  VALUES (1, 'Cheque', 'Checking', 'Open', 0, 1), (2, 'Savings', 'Checking', 'Open', 0, 1);
INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES (1, 'Shop'), (2, 'Cafe');
INSERT INTO CATEGORY_V1 (CATEGID, CATEGNAME, ACTIVE, PARENTID) VALUES (1, 'Food', 1, -1);
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  CATEGID, TRANSDATE) VALUES
  (1, 1, -1, 1, 'Withdrawal', 120, 'R', 1, '2025-01-03T12:00:00'),
  (2, 1, -1, 2, 'Withdrawal', 8, 'R', 1, '2025-01-04T12:00:00'),
  (3, 1, 2, -1, 'Transfer', 50, 'R', -1, '2025-01-05T12:00:00');
INSERT INTO TAG_V1 (TAGID, TAGNAME, ACTIVE) VALUES (1, 'Tax', 1), (2, 'trip', 1);
INSERT INTO TAGLINK_V1 (REFTYPE, REFID, TAGID) VALUES ('Transaction', 1, 1), ('Transaction', 2, 2);
)sql";

class MoreFiltersWindowTest : public ReportWindowTest
{
protected:
    // The dialog is looked up by its object name after the trigger, and the call returns while it
    // is still open, so a test can go on using both windows.
    QDialog* openMoreFilters()
    {
        Control<QAction>(*window, "actMoreFilters")->trigger();
        return Control<QDialog>(*window, "dlgMoreFilters");
    }
    // Reads the texts in the order the list shows them, whatever the check states.
    static Lines entries(const QDialog& dialog, const char* list)
    {
        Lines names;
        const auto* widget = Control<QListWidget>(dialog, list);
        for (int row = 0; row < widget->count(); ++row)
            names.push_back(widget->item(row)->text().toStdString());
        return names;
    }
    // Setting the check state makes the list signal a change, just as a click would, so the filter
    // acts at once with no button to confirm it. The row must exist, because item() gives null
    // outside the list.
    static void tick(const QDialog& dialog, const char* list, int row)
    {
        Control<QListWidget>(dialog, list)->item(row)->setCheckState(Qt::Checked);
    }
    std::string filterPanelText() const { return Control<TStatusBar>(*window, "sbarMain")->panelText(3).toStdString(); }
};

TEST_F(MoreFiltersWindowTest, EachFilterNarrowsTheActiveReportAndClearTakesThemAway)
{
    openWindowOn(MakeCurrentFinanceDb(TaggedSql));
    setDates(QDate(2025, 1, 1), QDate(2025, 1, 31));
    click("btnNew");
    ASSERT_EQ(rows(*report()).size(), 3u);
    QDialog* dialog = openMoreFilters();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(entries(*dialog, "lstTags"), (Lines{"Tax", "trip"}));
    // Shop has the lower id, yet Cafe comes first: the list goes by name.
    EXPECT_EQ(entries(*dialog, "lstPayees"), (Lines{"Cafe", "Shop"}));

    // Row 1 is trip, which is linked to the transaction of 8 alone.
    tick(*dialog, "lstTags", 1);
    EXPECT_EQ(rows(*report()), Lines{"2025-01-04 -$8.00 Withdrawal Food/"});
    EXPECT_NE(filterPanelText().find("Tag: trip"), std::string::npos) << filterPanelText();

    Control<QPushButton>(*dialog, "btnClearMoreFilters")->click();
    EXPECT_EQ(rows(*report()).size(), 3u);

    auto* least = Control<QLineEdit>(*dialog, "edtMinAmount");
    least->setText(QStringLiteral("10,5"));
    // QLineEdit sends textEdited for typing but not for setText, so the test sends it itself.
    emit least->textEdited(least->text());
    EXPECT_EQ(rows(*report()).size(), 3u) << "an amount that does not read filters nothing";
    EXPECT_FALSE(least->toolTip().isEmpty());
    least->setText(QStringLiteral("10"));
    emit least->textEdited(least->text());
    // A least amount of 10 drops the 8 and keeps the 120 and the transfer of 50.
    EXPECT_EQ(rows(*report()).size(), 2u);
    // Both filters now act together: the transfer goes too, and the 120 is left.
    Control<QCheckBox>(*dialog, "chkNoInnerTransfers")->setChecked(true);
    EXPECT_EQ(rows(*report()), Lines{"2025-01-03 -$120.00 Withdrawal Food/"});
    EXPECT_NE(filterPanelText().find("Amount 10.00 or more"), std::string::npos) << filterPanelText();

    // The panel's Clear takes these away with the described filter.
    click("btnClearFilter");
    EXPECT_EQ(rows(*report()).size(), 3u);
    EXPECT_FALSE(Control<QCheckBox>(*dialog, "chkNoInnerTransfers")->isChecked());
    EXPECT_TRUE(Control<QLineEdit>(*dialog, "edtMinAmount")->text().isEmpty());
}

} // namespace
} // namespace quillet::test
