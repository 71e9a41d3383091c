/*
 * Makes the same report twice, once through the report window's export commands and once through
 * RunCommandLine on the window's own database, and requires both results to be the same byte for
 * byte. The fixture's helper queues an answer for the file dialog, lets the window export, runs
 * the command line with the options that should match and compares the two files. The window, the
 * fake dialogs and the folder come from the base fixture, so a test opens the window, sets the
 * dates and makes a report before it exports. Where PDFs are compared, both sides also take the
 * same fixed clock.
 */
#include "analysis/overtimepanel.h"
#include "analysis/summarypanel.h"
#include "cli/commandlinerun.h"
#include "cli/linkedwriters.h"
#include "output/print.h"
#include "reportview/qvreport.h"
#include "text/moneytext.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>

#include <functional>

namespace quillet {
namespace {

// The clock for both sides: TfrmPrint gets it through setClock and the command line through its
// context. With the real time, two PDFs made a moment apart could differ in what they print.
DateValue PrintMoment()
{
    return EncodeDate(2024, 3, 5) + 0.5;
}

// Reads a file for comparison, without the time a PDF was written. The cut runs from
// "/CreationDate (" up to the next closing bracket, which stays, so "/CreationDate
// (D:20240305120000)" leaves ")". Bytes without that marker come back unchanged. A file that
// cannot be opened gives empty bytes but fails the test here, so two missing files do not pass as
// equal.
QByteArray FileBytes(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    QByteArray bytes = file.readAll();
    // A PDF says when it was written, to the second.
    const qsizetype date = bytes.indexOf("/CreationDate (");
    if (date >= 0)
        bytes.remove(date, bytes.indexOf(')', date) - date);
    return bytes;
}

// Payees whose order needs the collation: numbers in them, letter case, an accent, none.
const char* const PayeesSql = R"sql(
INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES (2, 'Flat 10'), (3, 'flat 2'), (4, 'Éclair'), (5, 'eclair');
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  CATEGID, SUBCATEGID, TRANSDATE) VALUES
  (10, 1, -1, 2, 'Withdrawal', 500, 'R', 4, 4, '2024-01-12'),
  (11, 2, -1, 3, 'Withdrawal', 450.5, 'R', 4, 4, '2024-01-13'),
  (12, 1, -1, 4, 'Withdrawal', 3.2, 'R', 2, 1, '2024-01-14'),
  (13, 3, -1, 5, 'Deposit', 1234.05, 'R', 2, 1, '2024-03-20'),
  (14, 1, -1, -1, 'Withdrawal', 2, 'R', NULL, NULL, '2024-02-21');
)sql";

class CommandLineMatchesWindow : public test::ReportWindowTest
{
protected:
    // The view's export of the first quarter of 2024 (its "Amounts as plain
    // numbers" as asked) against the command line's file of the format with the options.
    void expectTheViewsFile(const std::function<void()>& exportFromView, bool plainNumbers,
                            const QString& format, const QStringList& options)
    {
        // Each call reuses both names, so after a test's last call line.csv still holds what the
        // command line wrote then. The own currencies test relies on that.
        const std::string windowFile = folder() + "/window.csv";
        const std::string lineFile = folder() + "/line.csv";
        // The answer has to be queued before the export starts, since the export takes its file
        // name from the fake dialog.
        fake.fileAnswers.push_back(FileChoice{windowFile, 0, plainNumbers});
        exportFromView();
        std::string errors;
        // The range is fixed, so the caller's window must show a report from 2024-01-01 to
        // 2024-03-31. A failed ASSERT leaves only this helper; the calling test goes on with its
        // next step.
        ASSERT_EQ(run(QStringList{"--export", QString::fromStdString(lineFile), "--format", format, "--from",
                                  "2024-01-01", "--to", "2024-03-31"} +
                          options,
                      &errors),
                  ExitWritten)
            << errors;
        const QByteArray written = FileBytes(lineFile);
        // Two empty files would compare equal as well, so the output must first show at least
        // three line ends.
        EXPECT_GE(written.count("\r\n"), 3);
        EXPECT_EQ(written, FileBytes(windowFile));
    }

    // The active report's tab shows the view of that index.
    QWidget& showView(int index)
    {
        // The index follows the order of the tabs: 1 is the summary and 2 the over time view.
        // Pending events are handled before the tab is returned, so the caller works with a view
        // that has already been switched.
        QWidget& tab = *report()->parentWidget();
        tab.findChild<QTabBar*>(QStringLiteral("reportViewSwitch"))->setCurrentIndex(index);
        QApplication::processEvents();
        return tab;
    }

    // Runs the command line on the window's database; answers the exit status.
    int run(QStringList arguments, std::string* errors = nullptr)
    {
        // What the run writes to its standard output is dropped with this buffer, so a test that
        // exports to "-" has to build a context of its own.
        QBuffer out;
        QBuffer err;
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        // A fixed date and PrintMoment take the place of the real clock, so the outcome does not
        // depend on the day the test runs.
        CommandLineContext context{out, err, QDate(2024, 3, 15), PrintMoment, false, {}, -1, WindowProgramOutput().writers};
        // The list was passed by value, so the caller's options stay as they are. The program's
        // name goes first and the database path last, as they would stand on a real command line.
        arguments.prepend(QStringLiteral("quillet-reports"));
        arguments.append(QString::fromStdString(window->connection().path()));
        const int status = RunCommandLine(arguments, context);
        if (errors)
            *errors = err.data().toStdString();
        return status;
    }
};

TEST_F(CommandLineMatchesWindow, WritesTheBytesTheWindowWritesForEachFormat)
{
    struct Case
    {
        // Serves both as the --format value and as the file name extension, as in
        // "window.plain-csv", so the cases do not overwrite each other's files.
        const char* format;
        // Through the PDF command rather than Export.
        bool pdf;
        // The export dialog's "Amounts as plain numbers".
        bool plainNumbers;
    };
    const Case cases[] = {{"csv", false, false}, {"plain-csv", false, true}, {"pdf", true, false}};
    openWindow(test::LedgerSql);
    TfrmPrint print;
    print.setClock(PrintMoment);
    window->setPrintForm(&print);
    setDates(QDate(2024, 1, 1), QDate(2024, 1, 31));
    toggle("clbAccounts", "Savings");
    click("btnNew");
    toggle("clbTransactionTypes", "Withdrawal");
    selectNode({"Food", "Snacks"});
    test::Control<QLineEdit>(*window, "edtSearch")->setText(QStringLiteral("shop"));
    window->edtSearchChange();
    // The same narrowing as the window's, in options: Savings was toggled in the window, so the
    // other two accounts are named here, and the tree node Food, Snacks becomes the path
    // "Food/Snacks". A change to either side needs the same change on the other.
    const QStringList narrowed = {"--from",     "2024-01-01",  "--to",     "2024-01-31", "--account",
                                  "Cheque",     "--account",   "Holiday",  "--type",     "Withdrawal",
                                  "--category", "Food/Snacks", "--search", "shop"};

    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const std::string windowFile = folder() + "/window." + c.format;
        const std::string lineFile = folder() + "/line." + c.format;
        fake.fileAnswers.push_back(FileChoice{windowFile, 0, c.plainNumbers});
        if (c.pdf)
            window->btnPdfClick();
        else
            window->btnExportClick();
        std::string errors;
        ASSERT_EQ(
            run(QStringList{"--export", QString::fromStdString(lineFile), "--format", c.format} + narrowed,
                &errors),
            ExitWritten)
            << errors;
        // A run that succeeds must also stay silent on the error output.
        EXPECT_EQ(errors, "");
        const QByteArray written = FileBytes(lineFile);
        // Keeps the comparison below from passing on two files that are empty or nearly so.
        EXPECT_GT(written.size(), 100);
        EXPECT_EQ(written, FileBytes(windowFile));
    }
}

// An export to "-" goes to the context's output buffer instead of a file. No account, type or
// format is given, so this also checks that the command line's defaults match an untouched window
// and its CSV export.
TEST_F(CommandLineMatchesWindow, WritesTheWholeRangeOfEveryOpenAccountToTheStandardOutput)
{
    openWindow(test::LedgerSql);
    setDates(QDate(2024, 1, 1), QDate(2024, 2, 29));
    click("btnNew");
    const std::string windowFile = folder() + "/window.csv";
    fake.fileAnswers.push_back(FileChoice{windowFile, 0});
    window->btnExportClick();

    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    CommandLineContext context{out, err, QDate(2024, 3, 15), PrintMoment, false, {}, -1, WindowProgramOutput().writers};
    ASSERT_EQ(RunCommandLine({"quillet-reports", "--export", "-", "--from", "2024-01-01", "--to",
                              "2024-02-29", QString::fromStdString(window->connection().path())},
                             context),
              ExitWritten)
        << err.data().toStdString();
    EXPECT_EQ(out.data(), FileBytes(windowFile));
    // Pins the number of lines, so that both sides losing the same rows would still be noticed.
    EXPECT_EQ(out.data().count("\r\n"), 10);
}

TEST_F(CommandLineMatchesWindow, WritesTheSummaryTheSummaryViewExportsForEachGrouping)
{
    struct Case
    {
        Grouping grouping;
        QStringList options;
        bool plainNumbers;
    };
    // The first case gives no options, so the default must be by category with no second level.
    // The others vary the spelling on purpose: "PAYEE", "from-account" and "Transaction type" have
    // to be understood, and "nothing" means no second level.
    const Case cases[] = {
        {{GroupField::Category, {}}, {}, false},
        {{GroupField::Payee, GroupField::Month}, {"--group", "PAYEE", "--then-by", "month"}, false},
        {{GroupField::Account, GroupField::Type},
         {"--group", "from-account", "--then-by", "Transaction type"},
         true},
        {{GroupField::Month, GroupField::Category}, {"--group", "Month", "--then-by", "category"}, true},
        {{GroupField::Year, {}}, {"--group", "year", "--then-by", "nothing"}, false},
    };
    openWindow(std::string(test::LedgerSql) + PayeesSql);
    setDates(QDate(2024, 1, 1), QDate(2024, 3, 31));
    click("btnNew");
    auto& summary = *showView(1).findChild<SummaryPanel*>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString() + (c.plainNumbers ? " plain" : ""));
        summary.setGrouping(c.grouping);
        // plainNumbers is used twice, as the answer in the window's export dialog and to pick the
        // format's name; the two must agree or the amounts would be written differently.
        expectTheViewsFile([&] { summary.exportFile(); }, c.plainNumbers,
                           c.plainNumbers ? "summary-plain-csv" : "summary-csv", c.options);
    }
}

// The command line gets no dates here, so the range of January and February must come from the
// saved report as well as the grouping.
TEST_F(CommandLineMatchesWindow, ASavedSummaryGivesItsGroupingAndOptionsBesideItOverrideIt)
{
    openWindow(std::string(test::LedgerSql) + PayeesSql);
    setDates(QDate(2024, 1, 1), QDate(2024, 2, 29));
    click("btnNew");
    auto& summary = *showView(1).findChild<SummaryPanel*>();
    summary.setGrouping({GroupField::Payee, GroupField::Account});
    const std::string saved = folder() + "/payees.qvr";
    fake.fileAnswers.push_back(FileChoice{saved, 0});
    window->saveReportAs();
    // Changes the grouping of the open view only. The saved file keeps payee and then account,
    // which is what the command line starts from each time.
    const auto exported = [&](const Grouping& grouping) {
        summary.setGrouping(grouping);
        const std::string file = folder() + "/window.csv";
        fake.fileAnswers.push_back(FileChoice{file, 0});
        summary.exportFile();
        return FileBytes(file);
    };
    // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and so cannot
    // stand in a lambda that returns bytes.
    const auto written = [&](const QStringList& options) {
        std::string errors;
        const QString file = QString::fromStdString(folder() + "/line.csv");
        EXPECT_EQ(run(QStringList{"--export", file, "--format", "summary-csv", "--report",
                                  QString::fromStdString(saved)} +
                          options,
                      &errors),
                  ExitWritten)
            << errors;
        return FileBytes(file.toStdString());
    };
    // An option replaces just its own level: "--then-by nothing" keeps the saved payee, and
    // "--group transaction-type" keeps the saved account as second level. The two sides write
    // different files, so it does not matter which argument is evaluated first.
    EXPECT_EQ(written({}), exported({GroupField::Payee, GroupField::Account}));
    EXPECT_EQ(written({"--then-by", "nothing"}), exported({GroupField::Payee, {}}));
    EXPECT_EQ(written({"--group", "transaction-type"}), exported({GroupField::Type, GroupField::Account}));
}

TEST_F(CommandLineMatchesWindow, ASavedOverTimeLayoutGivesItsGridAndOptionsBesideItOverrideIt)
{
    openWindow(std::string(test::LedgerSql) + PayeesSql);
    setDates(QDate(2024, 1, 1), QDate(2024, 3, 31));
    click("btnNew");
    auto& grid = *showView(2).findChild<OverTimePanel*>();
    grid.setOptions({OverTimeRows::Payee, OverTimePeriod::Quarter, OverTimeFigure::MoneyOut});
    const QString saved = QString::fromStdString(folder() + "/grid.qvr");
    fake.fileAnswers.push_back(FileChoice{saved.toStdString(), 0});
    window->saveReportAs();
    expectTheViewsFile([&] { grid.exportFile(); }, false, "over-time-csv", {"--report", saved});
    // The saved layout still says quarter. The window is moved to month by hand to show what
    // "--columns month" should give, with rows and figure still taken from the file.
    grid.setOptions({OverTimeRows::Payee, OverTimePeriod::Month, OverTimeFigure::MoneyOut});
    QApplication::processEvents();
    expectTheViewsFile([&] { grid.exportFile(); }, true, "over-time-plain-csv",
                       {"--report", saved, "--columns", "month"});
}

TEST_F(CommandLineMatchesWindow, WritesTheGridTheOverTimeViewExportsForEachLayout)
{
    struct Case
    {
        OverTimeOptions options;
        QStringList arguments;
        bool plainNumbers;
    };
    // The first case relies on the defaults of both sides. The last leaves out --columns although
    // its layout is by month, so month must be the command line's default period.
    const Case cases[] = {
        {{}, {}, false},
        {{OverTimeRows::Payee, OverTimePeriod::Quarter, OverTimeFigure::MoneyOut},
         {"--rows", "payee", "--columns", "QUARTER", "--figure", "money-out"},
         false},
        {{OverTimeRows::Account, OverTimePeriod::Year, OverTimeFigure::MoneyIn},
         {"--rows", "Account", "--columns", "year", "--figure", "Money in"},
         true},
        {{OverTimeRows::Type, OverTimePeriod::Month, OverTimeFigure::Net},
         {"--rows", "transaction_type", "--figure", "net"},
         true},
    };
    openWindow(std::string(test::LedgerSql) + PayeesSql);
    setDates(QDate(2024, 1, 1), QDate(2024, 3, 31));
    click("btnNew");
    auto& grid = *showView(2).findChild<OverTimePanel*>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString() + (c.plainNumbers ? " plain" : ""));
        grid.setOptions(c.options);
        // Lets the panel handle the events its new options may have posted before its grid is
        // exported.
        QApplication::processEvents();
        expectTheViewsFile([&] { grid.exportFile(); }, c.plainNumbers,
                           c.plainNumbers ? "over-time-plain-csv" : "over-time-csv", c.arguments);
    }
}

// With each account in its own currency, --own-currencies writes what the
// window writes, in every view; without it the currencies are added as one.
TEST_F(CommandLineMatchesWindow, OwnCurrenciesWriteWhatTheWindowsSettingWrites)
{
    // Holiday gets a currency with the symbol behind the amount, a decimal comma and a dot between
    // groups, so a file that ignored the account's currency would look different.
    openWindow(std::string(test::LedgerSql) + R"sql(
INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, PFX_SYMBOL, SFX_SYMBOL, DECIMAL_POINT, GROUP_SEPARATOR)
  VALUES (2, 'Euro', '', ' €', ',', '.');
UPDATE ACCOUNTLIST_V1 SET CURRENCYID = 2 WHERE ACCOUNTNAME = 'Holiday';
)sql");
    TfrmPrint print;
    print.setClock(PrintMoment);
    window->setPrintForm(&print);
    // Stays on for the rest of the test, so the exports of all three views below are made with it.
    test::Control<QAction>(*window, "actOwnCurrencies")->setChecked(true);
    setDates(QDate(2024, 1, 1), QDate(2024, 3, 31));
    click("btnNew");
    expectTheViewsFile([&] { window->btnExportClick(); }, false, "csv", {"--own-currencies"});
    fake.fileAnswers.push_back(FileChoice{folder() + "/window.pdf", 0});
    window->btnPdfClick();
    // The PDF is compared without the shared helper, whose count of line ends is meant for CSV. No
    // --format is given, so the .pdf ending of the file name has to be enough.
    ASSERT_EQ(run({"--export", QString::fromStdString(folder() + "/line.pdf"), "--own-currencies", "--from",
                   "2024-01-01", "--to", "2024-03-31"}),
              ExitWritten);
    EXPECT_EQ(FileBytes(folder() + "/line.pdf"), FileBytes(folder() + "/window.pdf"));
    auto& summary = *showView(1).findChild<SummaryPanel*>();
    expectTheViewsFile([&] { summary.exportFile(); }, false, "summary-csv", {"--own-currencies"});
    auto& grid = *showView(2).findChild<OverTimePanel*>();
    expectTheViewsFile([&] { grid.exportFile(); }, true, "over-time-plain-csv", {"--own-currencies"});

    // Shows that the option has an effect. The same format and range are written without it and
    // must differ from line.csv, which still holds the grid of the call just above; another helper
    // call in between would change what is compared.
    const std::string together = folder() + "/together.csv";
    ASSERT_EQ(run({"--export", QString::fromStdString(together), "--format", "over-time-plain-csv", "--from",
                   "2024-01-01", "--to", "2024-03-31"}),
              ExitWritten);
    EXPECT_NE(FileBytes(together), FileBytes(folder() + "/line.csv"));
}

} // namespace
} // namespace quillet
