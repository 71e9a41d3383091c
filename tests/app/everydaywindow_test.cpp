/*
 * Drives the report window the way a user does, through its named controls, key presses and
 * signals, and checks what the tabs, report rows, labels, status bar, clipboard and written files
 * then hold. Most tests start from one fixture, which opens a ledger database and sets January
 * 2024, then press New to run a report. Dialogs are played by a shared fake: a test queues the
 * answers in fileAnswers before the command that asks, and afterwards reads what was asked from
 * fileRequests and log. The dates belong to the fixture ledger, whose transactions run from 3
 * January to 1 February 2024, so row counts and sums below depend on that data. The last test
 * needs no window and checks the list of recent files by itself.
 */
#include "analysis/summarypanel.h"
#include "app/statusbar.h"
#include "app/windowmemory.h"
#include "output/print.h"
#include "output/printlayout.h"
#include "report/reportcolumns.h"
#include "report/reporttable.h"
#include "report/rownarrowing.h"
#include "reportview/qvreport.h"
#include "reportview/reportgrid.h"
#include "support/ampletime.h"
#include "support/fixturedb.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QUrl>

namespace quillet {
namespace {

using test::Control;
using test::Lines;

// Reads without text translation, so line ends such as \r\n reach the comparison as they were
// written. A file that can't be opened gives a marker text instead of an empty string, which makes
// a missing file show up as such in a failed check.
std::string FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<no file>";
}

// Each test gets a new fixture object and so a window of its own. The helpers look their controls
// up in the current window at each call, which keeps them usable after a test has destroyed the
// window and opened another.
class EverydayWindowTest : public test::ReportWindowTest
{
protected:
    // No report is run here: the tests begin with an open file, a January range and no tab, and
    // several of them rely on that by counting tabs from zero.
    void SetUp() override
    {
        openWindow(test::LedgerSql);
        setDates(QDate(2024, 1, 1), QDate(2024, 1, 31));
    }

    QLineEdit& search() const { return *Control<QLineEdit>(*window, "edtSearch"); }
    QDate from() const { return Control<QDateEdit>(*window, "dtpFromDate")->date(); }
    QDate to() const { return Control<QDateEdit>(*window, "dtpToDate")->date(); }

    // The keys go in at the cursor and the field isn't emptied first, so a second call without
    // clearing adds to the earlier text. Return ends the input.
    void type(const QString& text)
    {
        search().setFocus();
        QTest::keyClicks(&search(), text);
        QTest::keyClick(&search(), Qt::Key_Return);
    }

    // An unknown caption makes findText return -1 and fails here. The assertion leaves this helper
    // but not the calling test, which goes on with the old period.
    void choosePeriod(const char* caption)
    {
        auto* periods = Control<QComboBox>(*window, "cbPeriod");
        const int index = periods->findText(QString::fromLatin1(caption));
        ASSERT_GE(index, 0) << caption;
        periods->setCurrentIndex(index);
        // Setting the index from code doesn't send activated, which Qt keeps for a choice made by
        // the user, so the signal is sent by hand to make the pick count as one.
        emit periods->activated(index);
    }

    // Keys go to the widget that has the focus, as from a real keyboard, and to the window itself
    // when nothing has it.
    void press(QKeySequence keys)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keySequence(target, keys);
    }
};

TEST_F(EverydayWindowTest, PanelButtonsCarryAcceleratorsAndShortcutsPressTheCommands)
{
    EXPECT_EQ(Control<QToolButton>(*window, "btnNew")->text(), "&New");
    EXPECT_EQ(Control<QToolButton>(*window, "btnUpdate")->text(), "&Update");
    EXPECT_EQ(Control<QToolButton>(*window, "btnClearFilter")->text(), "C&lear");
    EXPECT_EQ(Control<QToolButton>(*window, "btnPdf")->text(), "P&DF");

    // Shortcuts and focus work only in an active window, and activation may arrive later than the
    // call, so the test waits for it before pressing keys.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), test::AmpleWaitMs));
    // Two presses make two tabs, so that closing one with Ctrl+W leaves a count of one, which
    // differs from both the start and the step before.
    press(QKeySequence(Qt::CTRL | Qt::Key_N));
    press(QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(tabs().size(), 2u);
    press(QKeySequence(Qt::CTRL | Qt::Key_W));
    EXPECT_EQ(tabs().size(), 1u);

    setDates(QDate(2024, 2, 1), QDate(2024, 2, 29));
    // F5 runs the active report again with the new dates: the single tab changes its caption to
    // February and no second tab appears.
    press(QKeySequence(Qt::Key_F5));
    EXPECT_EQ(tabs(), Lines{"01/02/2024-29/02/2024 *"});

    press(QKeySequence(Qt::CTRL | Qt::Key_F));
    EXPECT_EQ(QApplication::focusWidget(), &search());
    // An answer with no file stands ready before the shortcuts that ask for one. The log then
    // proves that both dialogs were reached, and in which order.
    fake.fileAnswers.push_back(std::nullopt);
    press(QKeySequence(Qt::CTRL | Qt::Key_E));
    press(QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(fake.log, (Lines{"save: ", "open: Open Database"}));
}

TEST_F(EverydayWindowTest, PeriodSetsBothDatesAndIsRememberedForTheNextStart)
{
    // The period takes its ends from the file's own transactions, not from January as set by the
    // fixture: the last one is on 1 February.
    choosePeriod("All dates");
    EXPECT_EQ(from(), QDate(2024, 1, 3));
    EXPECT_EQ(to(), QDate(2024, 2, 1));

    choosePeriod("Today");
    EXPECT_EQ(from(), QDate::currentDate());
    EXPECT_EQ(to(), QDate::currentDate());
    // A date set by hand belongs to no period.
    Control<QDateEdit>(*window, "dtpFromDate")->setDate(QDate(2020, 5, 5));
    // An index of -1 is the combo box's state with no entry chosen.
    EXPECT_EQ(Control<QComboBox>(*window, "cbPeriod")->currentIndex(), -1);

    // The period is chosen again because the date set by hand has just cleared it. The window must
    // be closed and destroyed before the next one opens, since the new one is to find the choice
    // in what was remembered.
    choosePeriod("All dates");
    window->close();
    window.reset();
    openEmptyWindow();
    EXPECT_EQ(Control<QComboBox>(*window, "cbPeriod")->currentText(), "All dates");
    EXPECT_EQ(from(), QDate(2024, 1, 3));
    EXPECT_EQ(to(), QDate(2024, 2, 1));
}

// Digits typed into a date go to its day, month and year, the order the
// unfocused date shows in every locale, which the status bar names while it is
// focused; a pasted ISO date is taken; Tab leaves each date at once; without
// the focus the date shows its weekday again.
TEST_F(EverydayWindowTest, DatesTakeTypedDigitsDayFirstAndPastedIsoDates)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), test::AmpleWaitMs));
    auto* fromEdit = Control<QDateEdit>(*window, "dtpFromDate");
    auto* toEdit = Control<QDateEdit>(*window, "dtpToDate");
    auto* bar = Control<TStatusBar>(*window, "sbarMain");
    struct Case
    {
        const char* locale;
        const char* typed; // empty: the clipboard's text is pasted
        const char* clipboard;
        QDate date;
    };
    // The eight digits 15032024 must give 15 March 2024 under en_US as well, where a month-first
    // reading would meet month 15. The last case pastes a date with a space before it and a line
    // break after it, which must not hinder it.
    const Case cases[] = {
        {"en_GB", "15032024", "", QDate(2024, 3, 15)},     {"en_US", "15032024", "", QDate(2024, 3, 15)},
        {"de_DE", "07112023", "", QDate(2023, 11, 7)},     {"en_GB", "", "2022-06-30", QDate(2022, 6, 30)},
        {"en_US", "", " 2021-02-03\n", QDate(2021, 2, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.typed + c.clipboard);
        fromEdit->setLocale(QLocale(QString::fromLatin1(c.locale)));
        // The To date takes the focus first, so that the From date really gains it in each round,
        // even if it had it already. The prompt in the status bar depends on that change.
        toEdit->setFocus(Qt::TabFocusReason);
        fromEdit->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(bar->message(), "Type the day, month and year: dd/mm/yyyy");
        if (*c.typed)
            QTest::keyClicks(fromEdit, QString::fromLatin1(c.typed));
        else {
            QApplication::clipboard()->setText(QString::fromLatin1(c.clipboard));
            QTest::keySequence(fromEdit, QKeySequence::Paste);
        }
        EXPECT_EQ(from(), c.date);
        // One Tab has to leave the whole field. A plain QDateEdit would step from day to month to
        // year first, and the focus check on the To date would fail.
        QTest::keyClick(fromEdit, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), toEdit);
        // The weekday name comes from the locale while the order of the digits doesn't: for en_GB
        // and 15 March 2024 the text is Fri, 15/03/2024.
        EXPECT_EQ(fromEdit->text(),
                  QLocale(QString::fromLatin1(c.locale)).toString(c.date, "ddd, dd/MM/yyyy"));
        QTest::keyClick(toEdit, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Control<QComboBox>(*window, "cbPeriod"));
        EXPECT_EQ(bar->message(), "");
        // Going backwards lands on the To date as well, which also leaves the From date without
        // focus for the next round.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), toEdit);
    }
}

// A typed date that does not exist, or whose year no finance file holds, is
// refused as the last digit goes in: the field keeps the text and says why, and
// New runs no report on it. Leaving the field brings back the last date taken.
TEST_F(EverydayWindowTest, ImpossibleDatesAreRefusedAtOnceAndRunNoReport)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), test::AmpleWaitMs));
    auto* fromEdit = Control<QDateEdit>(*window, "dtpFromDate");
    auto* bar = Control<TStatusBar>(*window, "sbarMain");
    // The problem is stored without a capital or a full stop because three places show it
    // differently: the tooltip, the status bar after "From: " and the error box inside a longer
    // sentence.
    struct Case
    {
        const char* typed;
        const char* shown;
        const char* problem;
    };
    // The first two fail as calendar dates, since 2023 is no leap year. The other two are real
    // dates outside the accepted years: 3202 is too far ahead and 1850 comes before 1900.
    const Case cases[] = {
        {"31022024", "31/02/2024", "31 February 2024 does not exist"},
        {"29022023", "29/02/2023", "29 February 2023 does not exist"},
        {"10033202", "10/03/3202", "the year 3202 lies more than 100 years ahead"},
        {"01011850", "01/01/1850", "the year 1850 is before 1900"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        fromEdit->setLocale(QLocale(QStringLiteral("en_US")));
        // Valid dates are put back for each case, so that nothing typed in the case before decides
        // what this one falls back to.
        setDates(QDate(2024, 1, 1), QDate(2024, 1, 31));
        fromEdit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(fromEdit, QString::fromLatin1(c.typed));
        EXPECT_EQ(fromEdit->text(), c.shown);
        // The digits before the last were a date and are taken as they go in.
        const QDate taken = from();
        // Text and value part here: the field still shows the refused digits while its date is the
        // last one accepted. The test reads that date instead of writing it down, and uses it
        // below to check what comes back.
        EXPECT_NE(taken.toString(QStringLiteral("dd/MM/yyyy")), c.shown);
        // Builds the tooltip from the problem: the first character is raised to a capital and a
        // full stop is added, so "the year 1850 is before 1900" becomes "The year 1850 is before
        // 1900." A leading digit stays as it is.
        EXPECT_EQ(fromEdit->toolTip().toStdString(),
                  std::string(1, static_cast<char>(std::toupper(*c.problem))) + (c.problem + 1) + ".");
        EXPECT_EQ(bar->message().toStdString(), std::string("From: ") + c.problem);
        // Return must not swap the refused text for the accepted date, as leaving the field does.
        // Otherwise New would run on a date the user didn't type.
        QTest::keyClick(fromEdit, Qt::Key_Return);
        EXPECT_EQ(fromEdit->text(), c.shown);
        // Emptied so that the size check below counts just the message caused by New.
        fake.log.clear();
        click("btnNew");
        EXPECT_EQ(tabs(), Lines{});
        ASSERT_EQ(fake.log.size(), 1u);
        EXPECT_EQ(fake.log.front(), std::string("Error: The From date is not taken: ") + c.problem + ".");
        QTest::keyClick(fromEdit, Qt::Key_Tab);
        EXPECT_EQ(fromEdit->text(), QLocale(QStringLiteral("en_US")).toString(taken, "ddd, dd/MM/yyyy"));
        EXPECT_EQ(fromEdit->toolTip(), "");
    }
    // A refusal must leave nothing behind: with valid dates set, the same button runs a report.
    setDates(QDate(2024, 1, 1), QDate(2024, 1, 31));
    click("btnNew");
    EXPECT_EQ(tabs(), Lines{"01/01/2024-31/01/2024 *"});
}

// The remembered period gives each file its own dates as it opens.
TEST_F(EverydayWindowTest, EachFileOpenedTakesTheRememberedPeriodsDates)
{
    choosePeriod("All dates");
    // Both transactions lie years before the ledger's first one, so the dates checked below can't
    // be left over from the file opened by the fixture. Their order gives the span: 2 April 2019
    // to 30 August 2020.
    const std::string older = test::MakeFinanceDb(R"sql(
INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, PFX_SYMBOL, SFX_SYMBOL, DECIMAL_POINT, GROUP_SEPARATOR)
  VALUES (1, 'Dollar', '$', '', '.', ',');
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, STATUS, INITIALBAL, CURRENCYID) VALUES (1, 'Cash', 'Open', 0, 1);
INSERT INTO CHECKINGACCOUNT_V1 (ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS, TRANSDATE)
  VALUES (1, -1, 1, 'Withdrawal', 5, 'R', '2019-04-02'), (1, -1, 1, 'Deposit', 9, 'R', '2020-08-30');
)sql");
    window->openDatabase(older);
    EXPECT_EQ(from(), QDate(2019, 4, 2));
    EXPECT_EQ(to(), QDate(2020, 8, 30));
    EXPECT_EQ(Control<QComboBox>(*window, "cbPeriod")->currentText(), "All dates");
}

// An empty report says so over its table, which keeps its empty row; dates
// outside the file's are named, and all dates are offered in one click.
TEST_F(EverydayWindowTest, AnEmptyReportSaysSoAndOffersTheFilesDates)
{
    // January 2030 lies after the file's last transaction, which brings in the sentence about the
    // file's span as well as the offer.
    setDates(QDate(2030, 1, 1), QDate(2030, 1, 31));
    click("btnNew");
    auto* notice = Control<QLabel>(*report(), "FEmptyNotice");
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(),
              QString::fromUtf8("No transactions in this range for these accounts<br>This file's "
                                "transactions run from 03/01/2024 to 01/02/2024.<br><a "
                                "href=\"offer\">Show all dates (2024-01-03 – 2024-02-01)</a>"));
    EXPECT_EQ(report()->table().rowCount(), 2);

    // Sends the signal a click on the link would send, with the target written in the notice's own
    // href.
    emit notice->linkActivated(QStringLiteral("offer"));
    EXPECT_EQ(from(), QDate(2024, 1, 3));
    EXPECT_EQ(to(), QDate(2024, 2, 1));
    // Nine rows, one more than January's eight, because the range now reaches 1 February.
    EXPECT_EQ(rows(*report()).size(), 9u);
    EXPECT_FALSE(notice->isVisible());
    // The offer runs the report again in its own tab: there is still one, with a new caption.
    EXPECT_EQ(tabs(), Lines{"03/01/2024-01/02/2024 *"});

    // Dates inside the file's span are not said to lie outside it.
    setDates(QDate(2024, 1, 20), QDate(2024, 1, 25));
    // No transaction falls on 20 to 25 January, yet the range is within the file's span, so the
    // middle sentence goes and the offer stays.
    click("btnUpdate");
    EXPECT_EQ(notice->text(),
              QString::fromUtf8("No transactions in this range for these accounts<br><a "
                                "href=\"offer\">Show all dates (2024-01-03 – 2024-02-01)</a>"));
}

// Until the first report the tab area says how to make one; an empty report
// then says so over every view, the summary's groups and the over-time grid
// as over its table, and each offers all the file's dates.
TEST_F(EverydayWindowTest, EveryViewOfAnEmptyReportSaysSo)
{
    auto* hint = Control<QLabel>(*window, "lblNoReport");
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), "Choose dates and accounts, then press New");
    setDates(QDate(2030, 1, 1), QDate(2030, 1, 31));
    click("btnNew");
    EXPECT_FALSE(hint->isVisible());
    // The text over the table serves as the model for the other views, so the test holds them to
    // the same wording without repeating it.
    const QString said = Control<QLabel>(*report(), "FEmptyNotice")->text();
    EXPECT_TRUE(said.startsWith(QStringLiteral("No transactions in this range for these accounts")))
        << said.toStdString();
    auto* views = Control<QTabBar>(*window, "reportViewSwitch");
    // The numbers are positions in the view switch, 1 for the summary and 2 for over time. The
    // first pair names its type because the bare braces after it can't supply one for the list.
    for (const auto& [view, notice] : {std::pair{1, "summaryEmptyNotice"}, {2, "overTimeEmptyNotice"}}) {
        SCOPED_TRACE(notice);
        views->setCurrentIndex(view);
        // Switching views may leave work in the event queue, so it is handled before visibility is
        // read.
        QApplication::processEvents();
        auto* label = Control<QLabel>(*window, notice);
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->text(), said);
    }
    // The offer taken from the grid runs the report on all dates, and the grid fills.
    emit Control<QLabel>(*window, "overTimeEmptyNotice")->linkActivated(QStringLiteral("offer"));
    QApplication::processEvents();
    EXPECT_EQ(from(), QDate(2024, 1, 3));
    EXPECT_FALSE(Control<QLabel>(*window, "overTimeEmptyNotice")->isVisible());
    views->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_FALSE(Control<QLabel>(*window, "summaryEmptyNotice")->isVisible());

    // This adds a second tab beside the first, which is why two closes follow. The hint may return
    // only when no tab is left.
    click("btnNew");
    window->Close1Click();
    window->Close1Click();
    EXPECT_TRUE(hint->isVisible());
}

// Every save of every view suggests a name made from the file, the view and
// the range, and says in the status bar that it saved its own file; the
// transactions narrowed to a figure name what they are narrowed to.
TEST_F(EverydayWindowTest, EverySaveSuggestsANameAndIsConfirmed)
{
    // The PDF commands below work through this form. It is handed over by address, so it has to
    // stay alive while they run.
    TfrmPrint print;
    window->setPrintForm(&print);
    click("btnNew");
    const std::string base =
        QFileInfo(QString::fromStdString(window->connection().path())).completeBaseName().toStdString();
    // Ends in the dot, so a bare suffix such as csv can be added straight after it.
    const std::string range = " 2024-01-01 to 2024-01-31.";
    auto* views = Control<QTabBar>(*window, "reportViewSwitch");
    auto* bar = Control<TStatusBar>(*window, "sbarMain");
    struct Case
    {
        int view;
        const char* button; // empty: Save report as
        const char* suggested;
        const char* savedAs;
    };
    // The percent sign marks where the range goes in. The .xlsx rows still expect a csv
    // suggestion, because the name is suggested before the answer with another suffix is given.
    const Case cases[] = {
        {0, "btnExport", "csv", "table.csv"},
        {0, "btnPdf", "pdf", "table.pdf"},
        {0, "", "qvr", "month.qvr"},
        {1, "summaryExport", "summary%csv", "summary.csv"},
        {1, "summaryExport", "summary%csv", "summary.xlsx"},
        {1, "summarySavePdf", "summary%pdf", "summary.pdf"},
        {1, "summarySaveChart", "chart%png", "chart.png"},
        {2, "overTimeExport", "over time%csv", "grid.csv"},
        {2, "overTimeExport", "over time%csv", "grid.xlsx"},
        {2, "overTimeSavePdf", "over time%pdf", "grid.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedAs);
        views->setCurrentIndex(c.view);
        QApplication::processEvents();
        // The answer has to be queued before the command, which asks for the file while it runs.
        fake.fileAnswers.push_back(FileChoice{folder() + "/" + c.savedAs, 0});
        if (*c.button)
            click(c.button);
        else
            window->saveReportAs();
        ASSERT_FALSE(fake.fileRequests.empty());
        std::string suggested = c.suggested;
        // With no mark the range comes straight after the file's name: "csv" gives base, range,
        // csv. With one, "summary%csv" gives base, " summary", " 2024-01-01 to 2024-01-31." and
        // csv.
        const std::size_t mark = suggested.find('%');
        suggested = mark == std::string::npos
                        ? base + range + suggested
                        : base + " " + suggested.substr(0, mark) + range + suggested.substr(mark + 1);
        const std::string asked = fake.fileRequests.back().fileName;
        EXPECT_EQ(QFileInfo(QString::fromStdString(asked)).fileName().toStdString(), suggested);
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(folder() + "/" + c.savedAs)));
        EXPECT_TRUE(bar->message().startsWith(QStringLiteral("Saved ") + QString::fromLatin1(c.savedAs)))
            << bar->message().toStdString();
        // Cleared so that the next case reads a message of its own.
        bar->setMessage({});
    }

    RowNarrowing food;
    // The slash can't stand in a file name, so the suggestion is expected to carry a hyphen in its
    // place: "Food - Groceries".
    food.label = "Food / Groceries, January 2024";
    report()->setNarrowing(food);
    views->setCurrentIndex(0);
    // With no file chosen nothing is saved, but the request has been recorded by then, and the
    // suggested name is all this step checks.
    fake.fileAnswers.push_back(std::nullopt);
    click("btnExport");
    EXPECT_EQ(fake.fileRequests.back().fileName, base + " Food - Groceries, January 2024" + range + "csv");
}

// The total bar counts the rows shown, of those read while narrowed; the status
// bar sums a selection of more than one row.
TEST_F(EverydayWindowTest, ReportCountsItsRowsAndSumsTheSelection)
{
    click("btnNew");
    const auto countText = [this] { return Control<QLabel>(*report(), "FCountLabel")->text(); };
    EXPECT_EQ(countText(), "8 transactions");
    toggle("clbTransactionTypes", "Withdrawal");
    type("FOOD");
    // Eight were read for January. The type filter leaves five withdrawals and the search two of
    // those, so the count falls while the figure after "of" stays.
    EXPECT_EQ(countText(), "2 of 8 transactions");

    auto* bar = Control<TStatusBar>(*window, "sbarMain");
    ReportGrid& grid = *Control<ReportGrid>(*report(), "FGrid");
    // Selects from the first row to the given one, counted from 0, and replaces the earlier
    // selection. The Rows flag widens the single cells of column 0 to whole rows.
    const auto select = [&grid](int last) {
        grid.selectionModel()->select(QItemSelection(grid.model()->index(0, 0), grid.model()->index(last, 0)),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    };
    select(0);
    // One row alone gives no sum, as its amount can be read in the row itself.
    EXPECT_EQ(bar->message(), "");
    select(1);
    // The two rows are -$10.00 and -$7.00.
    EXPECT_EQ(bar->message(), "2 selected, sum -$17.00");
    // Another filter refills the table: no row is selected any more, and the sum goes.
    toggle("clbTransactionTypes", "Deposit");
    EXPECT_FALSE(grid.selectionModel()->hasSelection());
    EXPECT_EQ(bar->message(), "");
}

// A save says so in the status bar, whose link shows the file's folder.
TEST_F(EverydayWindowTest, SavingIsConfirmedWithALinkToTheFolder)
{
    click("btnNew");
    fake.fileAnswers.push_back(FileChoice{folder() + "/month.csv", 0});
    click("btnExport");
    auto* bar = Control<TStatusBar>(*window, "sbarMain");
    EXPECT_TRUE(bar->message().startsWith(QStringLiteral("Saved month.csv"))) << bar->message().toStdString();
    auto* message = Control<QLabel>(*bar, "lblStatusMessage");
    // Takes the link target out of the label's markup: the 6 skips the characters of href=" and
    // the text up to the next quote is the target. Sending back the label's own link tests the
    // target that was really shown.
    const qsizetype start = message->text().indexOf(QStringLiteral("href=\"")) + 6;
    emit message->linkActivated(message->text().mid(start, message->text().indexOf('"', start) - start));
    EXPECT_EQ(fake.log.back(), "folder: " + folder());
}

// The two tabs differ in range and in search, and the search is typed while the second is active.
// Going back to the first must therefore bring January and an empty field, and returning must
// bring February and "food" again.
TEST_F(EverydayWindowTest, DatePickersAndSearchFollowTheActiveTab)
{
    click("btnNew");
    setDates(QDate(2024, 2, 1), QDate(2024, 2, 29));
    click("btnNew");
    type("food");
    clickTab(0);
    EXPECT_EQ(from(), QDate(2024, 1, 1));
    EXPECT_EQ(to(), QDate(2024, 1, 31));
    EXPECT_EQ(search().text(), "");
    clickTab(1);
    EXPECT_EQ(from(), QDate(2024, 2, 1));
    EXPECT_EQ(search().text(), "food");
}

TEST_F(EverydayWindowTest, SearchNarrowsTheActiveReportWithItsFilterAndEscapeClearsIt)
{
    click("btnNew");
    toggle("clbTransactionTypes", "Withdrawal");
    type("FOOD");
    // The search ignores case: FOOD finds rows whose category is written Food. It works together
    // with the type filter, so deposits don't appear here even if they match.
    EXPECT_EQ(rows(*report()), (Lines{"2024-01-05 -$10.00 Withdrawal Food/Snacks",
                                      "2024-01-10 -$7.00 Withdrawal Food/Groceries"}));
    EXPECT_EQ(Control<QLabel>(*report(), "FTotalLabel")->text(), "-$17.00");
    EXPECT_EQ(filterPanel(), " Filter: TRANSCODE='Withdrawal'  Search: FOOD");

    // Escape takes away the search alone. The type filter stays, which gives the five withdrawals
    // and a panel text without the search part.
    QTest::keyClick(&search(), Qt::Key_Escape);
    EXPECT_EQ(search().text(), "");
    EXPECT_EQ(rows(*report()).size(), 5u);
    EXPECT_EQ(filterPanel(), " Filter: TRANSCODE='Withdrawal'");
}

TEST_F(EverydayWindowTest, ANewReportStartsWithTheSearchInTheField)
{
    // Typed before there is a report to narrow, so the text has to wait in the field until New
    // picks it up.
    type("travel");
    click("btnNew");
    EXPECT_EQ(report()->searchText(), "travel");
    EXPECT_EQ(rows(*report()), (Lines{"2024-01-03 -$12.00 Withdrawal Travel/Snacks",
                                      "2024-01-08 -$30.00 Withdrawal Travel/Fares"}));
}

TEST_F(EverydayWindowTest, HeaderClickSortsAndExportFollowsInEitherFileType)
{
    click("btnNew");
    toggle("clbTransactionTypes", "Deposit");
    QHeaderView* header = Control<ReportGrid>(*report(), "FGrid")->horizontalHeader();
    // A header gets its mouse events through its viewport. The point lies 5 pixels inside the left
    // edge of column 2, counted from 0, and halfway down.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
    // The false goes with rising order here. The amounts sort as numbers: $3.00 comes before
    // $100.00 in the files below, where a text order would put $100.00 first.
    EXPECT_EQ(report()->order(), (RowOrder{2, false}));

    const std::string header0 = "DATE,AMOUNT,\"REAL AMOUNT\",\"FROM ACCOUNT\",\"TO "
                                "ACCOUNT\",PAYEE,CODE,CATEGORY,SUBCATEGORY,NOTES\r\n";
    fake.fileAnswers.push_back(FileChoice{folder() + "/shown.csv", 0});
    // The answers are used in the order queued. The true in the second one sets the dialog's
    // option, and the same rows are then written without the currency sign.
    fake.fileAnswers.push_back(FileChoice{folder() + "/plain.csv", 0, true});
    click("btnExport");
    click("btnExport");
    EXPECT_EQ(FileBytes(QString::fromStdString(folder() + "/shown.csv")),
              header0 + "2024-01-11,$3.00,$3.00,Savings,,Shop,Deposit,food,,\r\n"
                        "2024-01-06,$100.00,$100.00,Cheque,,Shop,Deposit,,,\r\n");
    EXPECT_EQ(FileBytes(QString::fromStdString(folder() + "/plain.csv")),
              header0 + "2024-01-11,3.00,3.00,Savings,,Shop,Deposit,food,,\r\n"
                        "2024-01-06,100.00,100.00,Cheque,,Shop,Deposit,,,\r\n");
    // The second export started where the first one went.
    EXPECT_EQ(fake.fileRequests.at(1).folder, folder());
    EXPECT_EQ(fake.fileRequests.at(1).option, "Amounts as plain numbers");
}

TEST_F(EverydayWindowTest, CopiesSelectedRowsOrAllWithTheHeader)
{
    click("btnNew");
    toggle("clbTransactionTypes", "Deposit");
    ReportGrid& grid = *Control<ReportGrid>(*report(), "FGrid");
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), test::AmpleWaitMs));
    const QString header =
        "DATE\tAMOUNT\tREAL AMOUNT\tFROM ACCOUNT\tTO ACCOUNT\tPAYEE\tCODE\tCATEGORY\tSUBCATEGORY\tNOTES\n";
    const QString first = "2024-01-06\t$100.00\t$100.00\tCheque\t\tShop\tDeposit\t\t\t\n";
    const QString second = "2024-01-11\t$3.00\t$3.00\tSavings\t\tShop\tDeposit\tfood\t\t\n";

    grid.setFocus();
    // With no row selected, copying takes all the rows shown, under the header. The filter leaves
    // two deposits.
    QTest::keySequence(&grid, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), header + first + second);

    grid.selectionModel()->select(grid.model()->index(1, 0),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Copies by direct call instead of the key, with row 1 selected, so the header is followed by
    // the second deposit alone.
    grid.copySelectedRows();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), (header + second).toStdString());
    QTest::keySequence(&grid, QKeySequence::SelectAll);
    EXPECT_EQ(grid.selectedRowsText(), header + first + second);
    EXPECT_NE(grid.findChild<QAction*>(QStringLiteral("actCopyRows")), nullptr);
}

TEST_F(EverydayWindowTest, PdfNamesItselfAfterTheDatabaseAndRangeAndHoldsThePages)
{
    TfrmPrint print;
    window->setPrintForm(&print);
    click("btnNew");
    type("shop");
    const std::string path = folder() + "/report.pdf";
    fake.fileAnswers.push_back(FileChoice{path, 0});
    click("btnPdf");
    ASSERT_EQ(fake.fileRequests.size(), 1u);
    const FileDialogRequest& request = fake.fileRequests[0];
    // The last 28 characters are the range and suffix: 10 for each date, 4 for " to " and 4 for
    // ".pdf". What comes before them depends on the name of the test's database.
    EXPECT_EQ(request.fileName.substr(request.fileName.size() - 28), "2024-01-01 to 2024-01-31.pdf");
    EXPECT_EQ(request.defaultSuffix, "pdf");
    EXPECT_EQ(print.texts().footnote, "Accounts: Cheque, Holiday, Savings; Search: shop");
    const std::string pdf = FileBytes(QString::fromStdString(path));
    ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
    // Searches the raw bytes, so the footnote's text has to stand readable somewhere in the file,
    // whatever is compressed around it.
    EXPECT_NE(pdf.find("Search: shop"), std::string::npos);
    // Its properties name the report with its range, and the program that made it.
    EXPECT_NE(pdf.find("<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Quillet Transactions Report, "
                       "01/01/2024 - 31/01/2024<"),
              std::string::npos);
}

// Every text on a printed page, one a line.
std::string PageTexts(const Page& page)
{
    std::string texts;
    for (const PlacedBand& band : page.bands)
        for (const PlacedItem& item : band.items)
            texts += item.text + "\n";
    return texts;
}

TEST_F(EverydayWindowTest, PrintedPagesCarryThePdfsFootnoteAndTheOrderOnlyWhenSorted)
{
    TfrmPrint print;
    std::vector<std::string> printed;
    // The preview runs in place of a window on screen and keeps the page's texts at each print,
    // since the form itself holds just the latest report's.
    print.setPreview([&printed](TfrmPrint& form) { printed.push_back(PageTexts(form.page(1))); });
    window->setPrintForm(&print);
    click("btnNew");
    type("shop");
    const std::string subject = "Accounts: Cheque, Holiday, Savings; Search: shop";
    // Prints once and returns the footnote the form was given, which is compared apart from the
    // texts that reached the page.
    const auto print1 = [&] {
        click("btnPrint");
        return print.texts().footnote;
    };
    EXPECT_EQ(print1(), subject);
    report()->sortBy(ReportColumns::PayeeColumn);
    EXPECT_EQ(print1(), subject + "; Sorted by PAYEE, ascending");
    // The same column a second time turns the order round, from ascending to descending.
    report()->sortBy(ReportColumns::PayeeColumn);
    EXPECT_EQ(print1(), subject + "; Sorted by PAYEE, descending");
    ASSERT_EQ(printed.size(), 3u);
    // PageTexts ends each text with a line break, so finding one right after the subject proves
    // that the footnote stops there and names no order.
    EXPECT_NE(printed[0].find(subject + "\n"), std::string::npos);
    EXPECT_EQ(printed[0].find("Sorted by"), std::string::npos);
    EXPECT_NE(printed[2].find(subject + "; Sorted by PAYEE, descending\n"), std::string::npos);

    // The PDF of the same report says the same.
    fake.fileAnswers.push_back(FileChoice{folder() + "/sorted.pdf", 0});
    click("btnPdf");
    EXPECT_EQ(print.texts().footnote, subject + "; Sorted by PAYEE, descending");
}

TEST_F(EverydayWindowTest, SummaryAndOverTimeButtonsShowTheirWholeTextAtTheSmallestWindow)
{
    click("btnNew");
    const struct
    {
        int view;
        const char* panel;
        int buttons;
    } views[] = {{1, "summaryPanel", 7}, {2, "overTimePanel", 5}};
    for (const auto& shown : views) {
        SCOPED_TRACE(shown.panel);
        Control<QTabBar>(*window, "reportViewSwitch")->setCurrentIndex(shown.view);
        QApplication::processEvents();
        // Twice: the view's first layout pass can still widen the window once.
        for (int pass = 0; pass < 2; ++pass) {
            // Far smaller than the layout allows, so Qt holds the window at its minimum size. The
            // assertion below makes sure that this size was really reached before widths are
            // judged.
            window->resize(1, 1);
            QApplication::processEvents();
        }
        ASSERT_EQ(window->size(), window->minimumSize());
        const auto* panel = window->findChild<QWidget*>(QString::fromLatin1(shown.panel));
        ASSERT_NE(panel, nullptr);
        int buttons = 0;
        // The search goes through all levels of the panel and also finds other kinds of button,
        // such as check boxes, which the next lines skip.
        for (QAbstractButton* button : panel->findChildren<QAbstractButton*>()) {
            if (!qobject_cast<QPushButton*>(button) && !qobject_cast<QToolButton*>(button))
                continue;
            SCOPED_TRACE(button->text().toStdString());
            ++buttons;
            EXPECT_TRUE(button->isVisible());
            // The size hint is the width the button asks for to show its whole text, so a narrower
            // button would cut it.
            EXPECT_LE(button->sizeHint().width(), button->width());
            // Nothing around it cuts it off either.
            EXPECT_EQ(button->visibleRegion(), QRegion(button->rect()));
        }
        // The count guards the loop: if a button were missing or the panel empty, the checks above
        // would pass without having looked at it.
        EXPECT_EQ(buttons, shown.buttons);
    }
}

TEST_F(EverydayWindowTest, RemembersPlaceAndRecentFilesAndOpensAFileFromOutside)
{
    window->setGeometry(120, 90, 900, 700);
    const QRect placed = window->geometry();
    const std::string second = test::MakeFinanceDb(test::LedgerSql);
    window->openDatabase(second);
    EXPECT_EQ(window->windowTitle().toStdString(),
              "Quillet Reports - " + QFileInfo(QString::fromStdString(second)).fileName().toStdString());
    // The window is closed and destroyed first, and its memory is read from the file afterwards,
    // so the test sees what was stored and not what a living window still knew.
    window->close();
    window.reset();

    const QStringList recent = WindowMemory(memoryFile()).recentFiles();
    ASSERT_EQ(recent.size(), 2);
    // The newest file comes first, and the one opened by the fixture is the second entry.
    EXPECT_EQ(recent.first().toStdString(), second);

    openEmptyWindow();
    // The size is compared and the position left out.
    EXPECT_EQ(window->geometry().size(), placed.size());
    auto* menu = Control<QToolButton>(*window, "btnOpen")->menu();
    ASSERT_NE(menu, nullptr);
    // A menu sends this signal just before it opens. Sending it by hand lets the entries be read
    // without showing the menu.
    emit menu->aboutToShow();
    // The two files, then the saved reports' part.
    ASSERT_EQ(menu->actions().size(), 4);
    EXPECT_EQ(menu->actions().at(0)->text().toStdString(), second);
    EXPECT_EQ(menu->actions().at(3)->text(), QStringLiteral("Open report..."));
}

// A file dropped on the window opens as if chosen with Open; a drop that names
// no local file is refused and changes nothing.
TEST_F(EverydayWindowTest, DroppedFileOpensAndOtherDropsAreRefused)
{
    ASSERT_TRUE(window->acceptDrops());
    const std::string before = window->connection().path();
    const std::string dropped = test::MakeFinanceDb(test::LedgerSql);

    QMimeData text;
    // The plain text holds the path of a real database, and must still be refused: a path as text
    // is not a file URL. The web address is a URL, but not of a local file.
    text.setText(QString::fromStdString(dropped));
    QMimeData web;
    web.setUrls({QUrl(QStringLiteral("https://example.org/ledger.qvb"))});
    for (QMimeData* data : {&text, &web}) {
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        // Starts as not accepted, so a yes can come from the window alone.
        enter.setAccepted(false);
        QApplication::sendEvent(window.get(), &enter);
        EXPECT_FALSE(enter.isAccepted());
        // The drop is sent even though the drag was refused, because the drop handler must hold
        // its ground by itself: the open file has to stay the same.
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drop);
        EXPECT_EQ(window->connection().path(), before);
    }

    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(QString::fromStdString(dropped))});
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &file, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QApplication::sendEvent(window.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &file, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    EXPECT_EQ(window->connection().path(), dropped);
    EXPECT_TRUE(window->connection().IsOpen());
    EXPECT_EQ(window->windowTitle().toStdString(),
              "Quillet Reports - " + QFileInfo(QString::fromStdString(dropped)).fileName().toStdString());
    // Neither the refused drops nor the good one may bring up a dialog or an error. The text after
    // the check is evaluated only when it fails, and then the log has a first entry to show.
    EXPECT_TRUE(fake.log.empty()) << fake.log.front();
}

TEST(WindowMemoryList, RecentFilesKeepTheNewestEightOnce)
{
    QStringList files;
    // The numbers added are 0 to 8 and then 0 again, since 9 % 9 is 0. The last one goes to the
    // front, eight entries are kept, and 1 is the number that has dropped out.
    for (int i = 0; i < 10; ++i)
        files = WithRecentFile(files, QString::number(i % 9), WindowMemory::MaxRecentFiles);
    EXPECT_EQ(files, (QStringList{"0", "8", "7", "6", "5", "4", "3", "2"}));
}

} // namespace
} // namespace quillet
