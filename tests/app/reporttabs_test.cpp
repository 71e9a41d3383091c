/*
 * Checks how the report tabs, the left panel and the open database keep in step. A test opens a
 * window on a small ledger, sets dates, makes tabs with New, and changes accounts, types or the
 * category tree for the active tab; then it switches, updates or closes tabs and compares
 * captions, rows and panel with what that report should show. The text helpers mark the active tab
 * with a star and put unchecked entries in parentheses. Later tests change the database under open
 * tabs, or make a run or the creation of a report fail.
 */
#include "reportview/qvreport.h"
#include "support/fixturedb.h"
#include "text/moneytext.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QFileInfo>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace quillet {
namespace {

using test::Control;
using test::Entries;
using test::Lines;

const QDate JanFirst(2024, 1, 1);
const QDate JanLast(2024, 1, 31);
// The caption of a tab for the whole of January, without the star that tabs() puts after the
// active one.
const char* const January = "01/01/2024-31/01/2024";

// What the left panel shows for the active report.
struct PanelState
{
    // Entries in parentheses are unchecked. With no filter on the types all of them stand in
    // parentheses, as nothing is picked out, while the accounts of such a report are checked.
    Lines accounts;
    Lines types;
    Lines tree;
    std::string filter;
};

class ReportTabsTest : public test::ReportWindowTest
{
protected:
    PanelState panelState() const
    {
        // Reads the window afresh at each call, so a state taken before a command can be compared
        // with the one after it.
        return {Entries(*window, "clbAccounts"), Entries(*window, "clbTransactionTypes"), tree(),
                filterPanel()};
    }

    // The four parts are compared one by one and none ends the test, so a failure names the part
    // that differs and still reports the others.
    void expectPanel(const PanelState& expected) const
    {
        const PanelState shown = panelState();
        EXPECT_EQ(shown.accounts, expected.accounts);
        EXPECT_EQ(shown.types, expected.types);
        EXPECT_EQ(shown.tree, expected.tree);
        EXPECT_EQ(shown.filter, expected.filter);
    }

    // Triggers the action itself instead of opening the menu. It works on the active tab, wherever
    // the mouse may be.
    void closeActiveTab() { window->findChild<QAction*>(QStringLiteral("Close1"))->trigger(); }

    // One tab per start day in January, each filtered by one transaction type.
    void newTabsFilteredBy(const Lines& types)
    {
        // The start day moves on with the index, so the captions differ: the first tab starts on
        // 01/01/2024, the second on 02/01/2024. The type is toggled after New because it filters
        // the report just made. The last tab is the active one at the end.
        for (std::size_t index = 0; index < types.size(); ++index) {
            setDates(JanFirst.addDays(static_cast<qint64>(index)), JanLast);
            click("btnNew");
            toggle("clbTransactionTypes", types[index]);
        }
    }
};

TEST_F(ReportTabsTest, NewWithTheDefaultDatesOpensAnActiveUnfilteredTab)
{
    openEmptyWindow();
    // Both dates start out equal. The transaction added below is dated from this value, so the
    // report has a row on whatever day the test runs.
    const QDate today = Control<QDateEdit>(*window, "dtpFromDate")->date();
    EXPECT_EQ(Control<QDateEdit>(*window, "dtpToDate")->date(), today);
    const std::string day = today.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    fake.fileAnswers.push_back(
        FileChoice{test::MakeFinanceDb(
                       std::string(test::LedgerSql) +
                       "INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE,"
                       " TRANSAMOUNT, STATUS, CATEGID, SUBCATEGID, TRANSDATE)"
                       " VALUES (20, 1, -1, 1, 'Withdrawal', 9, 'R', 2, 2, '" +
                       day + "');"),
                   0});
    click("btnOpen");
    // Opening the file fills the type list before any report exists, and there the entries are
    // still checked; the report made next shows them unchecked.
    ASSERT_EQ(Entries(*window, "clbTransactionTypes"), (Lines{"Withdrawal", "Deposit", "Transfer"}));

    click("btnNew");
    const std::string caption = today.toString(QStringLiteral("dd/MM/yyyy")).toStdString();
    EXPECT_EQ(tabs(), Lines{caption + "-" + caption + " *"});
    expectPanel({{"Cheque", "Holiday", "Savings"},
                 {"(Withdrawal)", "(Deposit)", "(Transfer)"},
                 {"Food", "  Groceries"},
                 " Filter: "});
    // The ledger's other rows lie outside today, so the added withdrawal is the only one shown.
    EXPECT_EQ(rows(*report()), Lines{day + " -$9.00 Withdrawal Food/Groceries"});
    EXPECT_EQ(fake.log, Lines{"open: Open Database"});
}

TEST_F(ReportTabsTest, SwitchingTabsRestoresEachReportsAccountsTypesTreeAndFilter)
{
    openWindow(test::LedgerSql);
    setDates(JanFirst, JanLast);
    // Unchecked before New, so the first report is made with Cheque alone.
    toggle("clbAccounts", "Holiday");
    toggle("clbAccounts", "Savings");
    click("btnNew");
    toggle("clbTransactionTypes", "Withdrawal");
    selectNode({"Food"});

    // Checks the two accounts again and unchecks Cheque, so that the second report takes the
    // opposite choice. The first report must keep its own.
    toggle("clbAccounts", "Holiday");
    toggle("clbAccounts", "Savings");
    toggle("clbAccounts", "Cheque");
    click("btnNew");
    toggle("clbTransactionTypes", "Deposit");

    struct Case
    {
        int tab;
        PanelState panel;
        Lines rows;
    };
    // The type and the category filter hold together, which leaves two rows. The tree still offers
    // the report's other categories, so that another can be chosen.
    const Case chequeOnly{
        0,
        {{"Cheque", "(Holiday)", "(Savings)"},
         {"Withdrawal", "(Deposit)", "(Transfer)"},
         {"", "Food", "  Groceries", "  Snacks", "Transfer fees", "Travel", "  Snacks"},
         " Filter: TRANSCODE='Withdrawal' AND CATEGNAME='Food'"},
        {"2024-01-05 -$10.00 Withdrawal Food/Snacks", "2024-01-10 -$7.00 Withdrawal Food/Groceries"}};
    const Case holidayAndSavings{1,
                                 {{"(Cheque)", "Holiday", "Savings"},
                                  {"(Withdrawal)", "Deposit", "(Transfer)"},
                                  {"bills", "  Power", "food", "Transfer fees", "Travel", "  Fares"},
                                  " Filter: TRANSCODE='Deposit'"},
                                 {"2024-01-11 $3.00 Deposit food/"}};
    // Each tab is visited twice, so its state must also survive being left a second time.
    for (const Case* c : {&chequeOnly, &holidayAndSavings, &chequeOnly, &holidayAndSavings}) {
        SCOPED_TRACE(c->tab);
        clickTab(c->tab);
        EXPECT_EQ(tabs(), c->tab == 0 ? (Lines{std::string(January) + " *", January})
                                      : (Lines{January, std::string(January) + " *"}));
        expectPanel(c->panel);
        EXPECT_EQ(rows(*report()), c->rows);
    }
    // The checks set by the program left the buttons alone.
    EXPECT_TRUE(Control<QToolButton>(*window, "btnNew")->isEnabled());
    EXPECT_TRUE(fake.log.empty());
}

TEST_F(ReportTabsTest, KeysOnTheTabStripAndInsideTheReportSwitchTabs)
{
    struct Case
    {
        const char* name;
        bool fromGrid;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int active;
    };
    // Each case starts on tab 1, the last of two, and ends on tab 0. The left arrow and
    // Ctrl+Shift+Tab step back to it, while Ctrl+Tab gets there by wrapping round. Qt delivers Tab
    // with Shift as Key_Backtab, hence that key in the third case.
    const Case cases[] = {
        {"left arrow on the tab strip", false, Qt::Key_Left, Qt::NoModifier, 0},
        {"Ctrl+Tab in the grid goes round", true, Qt::Key_Tab, Qt::ControlModifier, 0},
        {"Ctrl+Shift+Tab in the grid", true, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0},
    };
    openWindow(test::LedgerSql);
    newTabsFilteredBy({"Deposit", "Transfer"});
    QTabBar* bar = Control<QTabWidget>(*window, "pcReports")->tabBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Goes back to the second tab, since the case before left the first one active.
        clickTab(1);
        ASSERT_EQ(filterPanel(), " Filter: TRANSCODE='Transfer'");
        // The cast gives both branches one pointer type, which the conditional operator needs, as
        // neither widget class converts to the other.
        QWidget* target = c.fromGrid ? static_cast<QWidget*>(report()->findChild<QTableView*>()) : bar;
        target->setFocus();
        QTest::keyClick(target, c.key, c.modifiers);
        EXPECT_EQ(bar->currentIndex(), c.active);
        // The panel has to follow a switch by key as it follows a click.
        EXPECT_EQ(filterPanel(), " Filter: TRANSCODE='Deposit'");
        EXPECT_EQ(Entries(*window, "clbTransactionTypes"), (Lines{"(Withdrawal)", "Deposit", "(Transfer)"}));
    }
}

TEST_F(ReportTabsTest, UpdateRunsTheNewDatesUnfilteredAndNamesThemInTheCaption)
{
    openWindow(test::LedgerSql);
    setDates(JanFirst, JanLast);
    click("btnNew");
    toggle("clbTransactionTypes", "Deposit");
    // Makes sure the filter was in force, so that the empty one after Update means it was dropped.
    ASSERT_EQ(rows(*report()).size(), 2u);

    setDates(QDate(2024, 2, 1), QDate(2024, 2, 29));
    click("btnUpdate");
    // Still one tab: Update runs in the active tab and renames it, where New would add another.
    EXPECT_EQ(tabs(), Lines{"01/02/2024-29/02/2024 *"});
    EXPECT_EQ(rows(*report()), Lines{"2024-02-01 -$4.00 Withdrawal Food/Groceries"});
    EXPECT_EQ(report()->Filter(), "");
    EXPECT_EQ(report()->result()->startDate(), EncodeDate(2024, 2, 1));
    // The tree is built anew from February's one row, so January's other categories are gone.
    expectPanel({{"Cheque", "Holiday", "Savings"},
                 {"(Withdrawal)", "(Deposit)", "(Transfer)"},
                 {"Food", "  Groceries"},
                 " Filter: "});
}

TEST_F(ReportTabsTest, CloseActivatesTheTabToTheRightOrTheFirst)
{
    struct Case
    {
        const char* name;
        Lines types; // one tab per type
        int closed;
        Lines tabsAfter;
        std::string filterAfter;
    };
    // With tabs 0, 1 and 2, closing 1 activates the old tab 2, its neighbour on the right. Closing
    // 2 leaves nothing to its right, so tab 0 becomes active.
    const Case cases[] = {
        {"middle of three",
         {"Withdrawal", "Deposit", "Transfer"},
         1,
         {"01/01/2024-31/01/2024", "03/01/2024-31/01/2024 *"},
         " Filter: TRANSCODE='Transfer'"},
        {"last of three",
         {"Withdrawal", "Deposit", "Transfer"},
         2,
         {"01/01/2024-31/01/2024 *", "02/01/2024-31/01/2024"},
         " Filter: TRANSCODE='Withdrawal'"},
        // The panel keeps what it showed for the closed report.
        {"the only one", {"Deposit"}, 0, {}, " Filter: TRANSCODE='Deposit'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with a new window, so no tabs are carried over from the one before.
        openWindow(test::LedgerSql);
        newTabsFilteredBy(c.types);
        clickTab(c.closed);
        // Taken before the close, for the case in which no report is left to fill the panel.
        const PanelState before = panelState();
        closeActiveTab();
        EXPECT_EQ(tabs(), c.tabsAfter);
        EXPECT_EQ(filterPanel(), c.filterAfter);
        // The filter text was compared above for every case; here the other three parts must be
        // unchanged too.
        if (c.tabsAfter.empty()) {
            EXPECT_EQ(panelState().accounts, before.accounts);
            EXPECT_EQ(panelState().types, before.types);
            EXPECT_EQ(panelState().tree, before.tree);
        }
    }
}

// Close triggered while the active report reads (as an accessibility client or
// a script can, past the input held back meanwhile) closes its tab once the run
// has returned, never under it.
TEST_F(ReportTabsTest, CloseDuringARunClosesTheTabOnceTheRunHasReturned)
{
    openWindow(test::LedgerSql);
    newTabsFilteredBy({"Withdrawal", "Deposit"});
    int closes = 0;
    // The signal comes from the report while its run is still on the call stack. Deleting the
    // report here would pull it from under its own code, so the close has to wait until the run
    // returns.
    QObject::connect(report(), &TQVReport::filling, window.get(), [&] {
        // Counts each signal but closes on the first alone, so a second one would show in the
        // count and not close the other tab.
        if (closes++ == 0)
            closeActiveTab();
    });
    // By the time the click returns, the run is over and the delayed close has been carried out as
    // well.
    click("btnUpdate");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(tabs(), (Lines{"01/01/2024-31/01/2024 *"}));
    EXPECT_EQ(filterPanel(), " Filter: TRANSCODE='Withdrawal'");
    // The report found now is that of the remaining tab, and it must not be left marked as
    // running.
    ASSERT_NE(report(), nullptr);
    EXPECT_FALSE(report()->isRunning());
}

TEST_F(ReportTabsTest, PopupOverAnInactiveTabClosesTheActiveOne)
{
    openWindow(test::LedgerSql);
    newTabsFilteredBy({"Withdrawal", "Deposit"});
    QTabBar* bar = Control<QTabWidget>(*window, "pcReports")->tabBar();
    const QPoint overFirst = bar->tabRect(0).center();
    QTest::mouseClick(bar, Qt::RightButton, {}, overFirst);
    // QTest's mouse click sends press and release alone, so the context menu event that a real
    // right click brings is sent by hand.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, overFirst, bar->mapToGlobal(overFirst));
    QApplication::sendEvent(bar, &menuEvent);

    auto* menu = Control<QMenu>(*window, "PopupMenu1");
    EXPECT_TRUE(menu->isVisible());
    // The right click opens the menu but does not switch: the second tab keeps its star.
    EXPECT_EQ(tabs(), (Lines{"01/01/2024-31/01/2024", "02/01/2024-31/01/2024 *"}));
    closeActiveTab();
    menu->hide();
    // Close went to the second tab, not to the one under the mouse, which is now the only one left
    // and active.
    EXPECT_EQ(tabs(), Lines{"01/01/2024-31/01/2024 *"});
    EXPECT_EQ(filterPanel(), " Filter: TRANSCODE='Withdrawal'");
}

// Each choice of the tabs' menu has a key of its own ("&Close" takes c).
TEST_F(ReportTabsTest, TabsMenuNamesEachChoiceWithItsOwnKey)
{
    openWindow(test::LedgerSql);
    Lines texts;
    // Separators are left out as they have no text. The letters after the ampersands are c, w, v,
    // i, f, b, s and o, no two alike.
    for (const QAction* action : Control<QMenu>(*window, "PopupMenu1")->actions())
        if (!action->isSeparator())
            texts.push_back(action->text().toStdString());
    EXPECT_EQ(texts, (Lines{"&Close", "Show each account in its o&wn currency", "Con&vert to the base currency",
                            "&Include transactions not reconciled", "More &filters...", "Show running &balance", "&Save report as...",
                            "&Open report..."}));
}

// The Report button at the end of the toolbar holds the saved-report commands,
// the saved reports used lately and the report options, each with its keys;
// an option chosen there is the one on the tabs' menu.
TEST_F(ReportTabsTest, ReportButtonHoldsTheSavedReportsAndTheOptionsWithTheirKeys)
{
    openWindow(test::LedgerSql);
    auto* button = Control<QToolButton>(*window, "btnReport");
    // Compares positions in the toolbar: the button lies to the right of the search field and to
    // the left of About.
    EXPECT_GT(button->x(), Control<QWidget>(*window, "edtSearch")->geometry().right());
    EXPECT_LT(button->geometry().right(), Control<QWidget>(*window, "btnAbout")->x());
    auto* menu = Control<QMenu>(*window, "mnuReport");
    // Sends the signal that opening the menu would send, so whatever is prepared at that moment is
    // in place without showing the menu.
    emit menu->aboutToShow();
    Lines entries;
    for (const QAction* action : menu->actions())
        entries.push_back(action->isSeparator() ? "-"
                                                : (action->text() + QLatin1Char('|') +
                                                   action->shortcut().toString(QKeySequence::PortableText))
                                                      .toStdString());
    EXPECT_EQ(entries, (Lines{"&Save report as...|Ctrl+Shift+S", "&Open report...|Ctrl+Shift+O", "-",
                              "Show each account in its o&wn currency|", "Con&vert to the base currency|",
                              "&Include transactions not reconciled|", "More &filters...|Ctrl+Shift+F", "Show running &balance|"}));

    click("btnNew");
    QAction* own = Control<QAction>(*window, "actOwnCurrencies");
    // Both menus hold the same QAction object and not a copy, so its check mark cannot differ
    // between them.
    ASSERT_TRUE(menu->actions().contains(own));
    own->trigger();
    // The option reaches the active report's data as soon as the action is triggered.
    EXPECT_TRUE(report()->data().ownCurrencies());
    EXPECT_TRUE(Control<QMenu>(*window, "PopupMenu1")->actions().contains(own));
}

// After another file is opened, each tab still says which file its rows came
// from: its tooltip names it, and the status line of a tab of the other file
// says "from"; Update runs such a tab on the file open now.
TEST_F(ReportTabsTest, TabsOfAnotherFileNameTheirFile)
{
    openWindow(test::LedgerSql);
    const QString first = QString::fromStdString(window->connection().path());
    setDates(JanFirst, JanLast);
    click("btnNew");
    auto* tabBar = Control<QTabWidget>(*window, "pcReports")->tabBar();
    EXPECT_EQ(tabBar->tabToolTip(0), QStringLiteral("From ") + first);
    // While the report's file is the open one, the panel does not name it.
    EXPECT_EQ(filterPanel().find("from "), std::string::npos) << filterPanel();

    window->openDatabase(test::MakeFinanceDb(test::LedgerSql));
    const QString second = QString::fromStdString(window->connection().path());
    // Opening another file leaves the old tab's tooltip alone, as its rows still come from the
    // first file.
    EXPECT_EQ(tabBar->tabToolTip(0), QStringLiteral("From ") + first);
    click("btnNew");
    EXPECT_EQ(tabBar->tabToolTip(1), QStringLiteral("From ") + second);
    clickTab(0);
    // The panel gives the bare file name, where the tooltip has the full path.
    EXPECT_TRUE(QString::fromStdString(filterPanel())
                    .endsWith(QStringLiteral("  from ") + QFileInfo(first).fileName()))
        << filterPanel();
    click("btnUpdate");
    // Update read the rows from the second file, so the tooltip changes to it and the panel no
    // longer needs to name a file.
    EXPECT_EQ(tabBar->tabToolTip(0), QStringLiteral("From ") + second);
    EXPECT_EQ(filterPanel(), " Filter: ");
}

TEST_F(ReportTabsTest, NewWithNoAccountCheckedGivesAnEmptyActiveReport)
{
    openWindow(test::LedgerSql);
    setDates(JanFirst, JanLast);
    click("btnNew");
    for (const char* account : {"Cheque", "Holiday", "Savings"})
        toggle("clbAccounts", account);
    // With the last account unchecked both buttons are disabled, so a click on them would do
    // nothing.
    EXPECT_FALSE(Control<QToolButton>(*window, "btnNew")->isEnabled());
    EXPECT_FALSE(Control<QToolButton>(*window, "btnUpdate")->isEnabled());

    // As the button would while its state has not been recomputed.
    window->btnNewClick();
    EXPECT_EQ(fake.log, Lines{"Information: You have to select at least one account."});
    // The message does not stop the command: a second tab is still added and made active, with no
    // rows and no tree.
    EXPECT_EQ(tabs(), (Lines{January, std::string(January) + " *"}));
    EXPECT_TRUE(rows(*report()).empty());
    EXPECT_TRUE(tree().empty());
    EXPECT_EQ(filterPanel(), " Filter: ");
}

TEST_F(ReportTabsTest, TwoAccountsOfOneNameBothActOnTheFirst)
{
    // Accounts 1 and 2 share the name Cheque, and each account has a transaction on a day of its
    // own, so the dates of the rows tell which accounts were read.
    const std::string sql = R"sql(
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, STATUS, INITIALBAL, CURRENCYID)
  VALUES (1, 'Cheque', 'Open', 0, 1), (2, 'Cheque', 'Open', 0, 1), (3, 'Savings', 'Open', 0, 1);
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS, TRANSDATE)
  VALUES (1, 1, -1, 1, 'Withdrawal', 10, 'R', '2024-01-05'), (2, 2, -1, 1, 'Withdrawal', 20, 'R', '2024-01-06'),
         (3, 3, -1, 1, 'Deposit', 5, 'R', '2024-01-07');
)sql";
    struct Case
    {
        const char* name;
        int unchecked; // row of the entry unchecked before New
        bool firstSelected;
        Lines entriesAfter;
        Lines rowDates;
    };
    // The entries are applied in order, and both Cheque entries set account 1. Unchecking row 1
    // sets it to true and then false, which leaves Savings alone. Unchecking row 0 sets it to
    // false and then true, so the rows of accounts 1 and 3 show. Account 2 is reached in neither
    // case.
    const Case cases[] = {
        {"the later unchecked entry wins", 1, false, {"(Cheque)", "(Cheque)", "Savings"}, {"2024-01-07"}},
        {"the later checked entry wins",
         0,
         true,
         {"Cheque", "Cheque", "Savings"},
         {"2024-01-05", "2024-01-07"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openWindow(sql);
        setDates(JanFirst, JanLast);
        // Toggles by row number, since the name would not tell the two entries apart.
        toggle("clbAccounts", c.unchecked);
        click("btnNew");
        EXPECT_EQ(report()->data().accounts().GetAccount(0)->Selected, c.firstSelected);
        EXPECT_FALSE(report()->data().accounts().GetAccount(1)->Selected);
        // Both entries show the state of account 1, so they end up alike although they differed
        // before New.
        EXPECT_EQ(Entries(*window, "clbAccounts"), c.entriesAfter);
        Lines dates;
        // The first ten characters of a row are its date.
        for (const std::string& row : rows(*report()))
            dates.push_back(row.substr(0, 10));
        EXPECT_EQ(dates, c.rowDates);
    }
}

TEST_F(ReportTabsTest, AReportOfThePreviousDatabaseStaysAndUpdatesOnTheNewOne)
{
    openWindow(test::LedgerSql);
    setDates(JanFirst, JanLast);
    toggle("clbAccounts", "Holiday");
    toggle("clbAccounts", "Savings");
    click("btnNew");
    const Lines before = rows(*report());
    // Guards the comparison further down: two empty lists would be equal as well.
    ASSERT_EQ(before.size(), 5u);

    // Here id 1 is Pension: the report, knowing id 1 as its Cheque, reads Pension's rows.
    const std::string other = test::MakeFinanceDb(R"sql(
INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, PFX_SYMBOL, DECIMAL_POINT, GROUP_SEPARATOR) VALUES (1, '$', '.', ',');
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, STATUS, INITIALBAL, CURRENCYID)
  VALUES (1, 'Pension', 'Open', 0, 1), (7, 'Cheque', 'Open', 0, 1), (9, 'Bonds', 'Open', 0, 1);
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS, TRANSDATE)
  VALUES (1, 1, -1, 1, 'Deposit', 50, 'R', '2024-01-10'), (2, 7, -1, 1, 'Withdrawal', 3, 'R', '2024-01-11'),
         (3, 9, -1, 1, 'Deposit', 8, 'R', '2024-01-12');
)sql");
    fake.fileAnswers.push_back(FileChoice{other, 0});
    click("btnOpen");
    EXPECT_EQ(tabs(), Lines{std::string(January) + " *"});
    // The old rows stay on view although their query is closed, as the next check shows.
    EXPECT_EQ(rows(*report()), before);
    EXPECT_FALSE(report()->DataSet().IsOpen());
    // The account list already belongs to the new file, while the active tab is still the old
    // report.
    EXPECT_EQ(Entries(*window, "clbAccounts"), (Lines{"Pension", "Cheque", "Bonds"}));
    EXPECT_EQ(filterPanel(), " Filter: <empty>");

    toggle("clbAccounts", "Bonds");
    click("btnUpdate");
    // The report selects by id, so it reads account 1 and not account 7, although 7 bears the name
    // Cheque here. The row has no category, which leaves just the slash.
    EXPECT_EQ(rows(*report()), Lines{"2024-01-10 $50.00 Deposit /"});
    // Entries the report does not know keep their checks.
    EXPECT_EQ(Entries(*window, "clbAccounts"), (Lines{"Pension", "Cheque", "(Bonds)"}));
    EXPECT_EQ(fake.log, Lines{"open: Open Database"});
}

TEST_F(ReportTabsTest, AFailedRunIsShownAndTheCommandGoesOn)
{
    // Without the category table the report's query fails, while the accounts needed for the panel
    // still load.
    openWindow(std::string(test::LedgerSql) + "DROP TABLE CATEGORY_V1;");
    setDates(JanFirst, JanLast);
    const std::string failed =
        "Error: Failed  to run a report.\n\rSQL Error: SQL logic error or missing database";
    click("btnNew");
    EXPECT_EQ(fake.log, Lines{failed});
    EXPECT_EQ(tabs(), Lines{std::string(January) + " *"});
    EXPECT_EQ(filterPanel(), " Filter: ");
    // A start date of 0 means that no run has succeeded yet; the tab's caption has its dates all
    // the same.
    EXPECT_EQ(report()->result()->startDate(), 0);

    // The report can be filtered after the failure, and the next Update drops that filter even
    // though it fails too.
    toggle("clbTransactionTypes", "Deposit");
    EXPECT_EQ(filterPanel(), " Filter: TRANSCODE='Deposit'");
    click("btnUpdate");
    // One box for each run: New and Update both report the same error, and neither repeats it.
    EXPECT_EQ(fake.log, (Lines{failed, failed}));
    EXPECT_EQ(filterPanel(), " Filter: ");
}

TEST_F(ReportTabsTest, AFailedReportCreationLeavesAnEmptyTabAndGoesToTheLastResortBox)
{
    // The remembered file holds no finance tables: the load step fails and the connection stays open.
    {
        openWindow(test::LedgerSql);
        fake.fileAnswers.push_back(FileChoice{test::MakeDb("CREATE TABLE NOTES (TEXT);"), 0});
        click("btnOpen");
        // Forgets what opening the file logged, so that the check below sees what New adds.
        fake.log.clear();
        setDates(JanFirst, JanLast);
        click("btnNew");
        EXPECT_EQ(fake.log, Lines{"fatal: SQL Error: SQL logic error or missing database."});
        ASSERT_EQ(Control<QTabWidget>(*window, "pcReports")->count(), 1);
        // The tab was added before the report could be made, so it stays behind with a caption and
        // no report. Code that walks the tabs must allow for this null.
        EXPECT_EQ(report(0), nullptr);
        EXPECT_EQ(Control<QTabWidget>(*window, "pcReports")->tabText(0).toStdString(), January);
    }
    // No database can be opened at all; another tab is active and stays so.
    {
        openWindow(test::LedgerSql);
        setDates(JanFirst, JanLast);
        click("btnNew");
        toggle("clbTransactionTypes", "Deposit");
        // The folder does not exist, so there is no file to open here, unlike the first case,
        // where the connection stays open.
        fake.fileAnswers.push_back(FileChoice{folder() + "/gone/away.qvb", 0});
        click("btnOpen");
        fake.log.clear();
        setDates(JanFirst.addDays(1), JanLast);
        click("btnNew");
        ASSERT_EQ(fake.log.size(), 1u);
        // rfind from position 0 finds the text just at the very start, so this checks the
        // beginning and leaves the wording of the SQL error open.
        EXPECT_EQ(fake.log[0].rfind("fatal: SQL Error: ", 0), 0u) << fake.log[0];
        // The empty tab is added at the end but not activated: the star stays on the January
        // report.
        EXPECT_EQ(tabs(), (Lines{std::string(January) + " *", "02/01/2024-31/01/2024"}));
        EXPECT_EQ(report(1), nullptr);
        // The report that was active before keeps its filter, untouched by the failed New.
        EXPECT_EQ(report()->Filter(), "TRANSCODE='Deposit'");
    }
}

} // namespace
} // namespace quillet
