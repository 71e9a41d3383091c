/*
 * Tests how the main window starts, opens and closes databases, stores its settings and arranges
 * its controls. A test usually writes the raw bytes of a settings file, queues dialog answers,
 * builds a window on a temporary folder and then compares visible texts, list entries and the
 * settings bytes with exact values. Dialogs never reach the screen: the fake logs each box as
 * text, so the log also proves that no unexpected box appeared. Answers must be queued before the
 * action that asks for them. Opening a database also changes the global MoneyFormat, so the
 * fixture constructs a guard from it for each test.
 */
#include "app/mainwindow.h"
#include "app/statusbar.h"
#include "app/windowmemory.h"
#include "reportview/viewcolors.h"
#include "support/darkpalette.h"
#include "support/fixturedb.h"
#include "text/money.h"
#include "windowtesting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace quillet {
namespace {

using test::Control;
using test::Entries;
using test::Lines;

// Two currencies; the last open account uses the second one. The closed account is never listed.
const char* const TwoCurrenciesSql = R"sql(
INSERT INTO CURRENCYFORMATS_V1 (CURRENCYID, CURRENCYNAME, PFX_SYMBOL, SFX_SYMBOL, DECIMAL_POINT, GROUP_SEPARATOR)
  VALUES (1, 'Dollar', '$', '', '.', ','), (2, 'Krone', '', ' kr', ',', ' ');
INSERT INTO ACCOUNTLIST_V1 (ACCOUNTID, ACCOUNTNAME, STATUS, INITIALBAL, CURRENCYID)
  VALUES (1, 'Cheque', 'Open', 100.5, 1), (2, 'Old savings', 'Closed', 0, 1), (3, 'Holiday', 'Open', 0, 2);
INSERT INTO CHECKINGACCOUNT_V1 (ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS, TRANSDATE)
  VALUES (1, -1, 1, 'Withdrawal', 5, 'R', '2024-01-01'), (1, 3, 1, 'Transfer', 5, 'R', '2024-01-02'),
         (3, -1, 1, 'Withdrawal', 1, '', '2024-01-03');
INSERT INTO INFOTABLE_V1 (INFONAME, INFOVALUE)
  VALUES ('CREATEDATE', '2020-01-01'), ('USERNAME', 'Pat & Sam'), ('MODIFIEDDATE', '2024-05-06'),
         ('username', 'other case is ignored');
)sql";

// Expected when the path is empty: the connection itself opens and the failure comes from the load
// step that follows. The line break is a line feed followed by a carriage return, and it is
// compared byte for byte.
const char* const CodeOneText =
    "Error: Cannot open database.\n\rSQL Error: SQL logic error or missing database";
// Expected when the path names a file that does not exist. Here the connection stays closed,
// unlike the case above.
const char* const MissingText = "Error: Cannot open database.\n\rSQL Error: unable to open database file";
// Expected when a file exists but its content is not a database, whether or not it is really
// encrypted.
const char* const EncryptedText =
    "Error: Cannot open database.\n\rEncrypted databases are not supported yet.";

// GoogleTest builds a new fixture object for each test, so the folder, the settings file, the
// window memory and the dialog log start empty. Tests that loop over several cases share one
// fixture and have to reset these themselves.
class MainWindowTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test works with a folder that
    // could not be created.
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    std::string folder() const { return m_folder.path().toStdString(); }
    std::string settingsPath() const { return SettingsPath(folder()); }

    // Must run before makeWindow when the test is about start-up, because the window reads the
    // settings while it is constructed.
    void writeSettings(const std::string& bytes) const
    {
        // The file is opened without text mode, so "\r\n" reaches the disk unchanged on each
        // platform. WriteOnly also truncates, which means a second call replaces the earlier
        // content. The destructor closes the file before the caller goes on.
        QFile file(QString::fromStdString(settingsPath()));
        // A failed assertion returns from this helper only. The test is marked as failed but its
        // body continues.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    // Returns the raw bytes, so comparisons also cover line ends and the spelling of keys. The
    // marker "<no file>" keeps an absent file distinct from an empty one.
    std::string settings() const
    {
        QFile file(QString::fromStdString(settingsPath()));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<no file>";
    }

    // Lives in the temporary folder, so recent files carry over between windows of one test but
    // not from one test to the next.
    QString memoryFile() const { return m_folder.path() + QStringLiteral("/memory.ini"); }

    // With an empty startFile the window falls back to the database named in the settings. The
    // caller owns the window, and a local window is destroyed before the fixture's folder and fake
    // dialogs.
    std::unique_ptr<TfrmMain> makeWindow(const std::string& startFile = {})
    {
        return std::make_unique<TfrmMain>(folder(), nullptr, memoryFile(), startFile);
    }

    // The caption, the database name and the four status panels.
    static Lines displays(const TfrmMain& window)
    {
        // The position in the list matters to callers: caption first, database name second, then
        // panels 0 to 3 as state, creation date, modification date and filter.
        Lines result{window.windowTitle().toStdString(),
                     Control<QLabel>(window, "lblDBName")->text().toStdString()};
        const auto* bar = Control<TStatusBar>(window, "sbarMain");
        for (int panel = 0; panel < 4; ++panel)
            result.push_back(bar->panelText(panel).toStdString());
        return result;
    }

    // Passing nullopt plays a cancelled dialog. A chosen path is answered with filter index 0, so
    // a test that needs another filter queues its own FileChoice.
    static void chooseFile(TfrmMain& window, test::FakeDialogs& fake, std::optional<std::string> path)
    {
        // Queued before the click because click() runs the handler at once, and the handler asks
        // for the file before click() returns.
        fake.fileAnswers.push_back(path ? std::optional<FileChoice>(FileChoice{*path, 0}) : std::nullopt);
        Control<QToolButton>(window, "btnOpen")->click();
    }

    // Texts of a window that has not yet loaded a database. They differ from closedDisplays() in
    // the last three panels, for instance " Create on:" here against " Created on: " there, so a
    // comparison tells whether a close or a reset has happened.
    static const Lines& startDisplays()
    {
        static const Lines texts{"Quillet Reports", "Database name",      " No database open",
                                 " Create on:",     " Last modified on:", "Filter: <empty>"};
        return texts;
    }

    // Texts after a database was closed, or after a failed load replaced an open one. The filter
    // panel begins with a space here, while it has none at start-up or with a database open.
    static const Lines& closedDisplays()
    {
        static const Lines texts{"Quillet Reports", "Database name",       " No database open",
                                 " Created on: ",   " Last modified on: ", " Filter: <empty>"};
        return texts;
    }

    // Its log grows over the whole test, so a test clears it where only later boxes matter.
    test::FakeDialogs fake;

private:
    QTemporaryDir m_folder;
    // Needed because loading accounts overwrites the global MoneyFormat, which lasts longer than a
    // single test.
    test::MoneyFormatGuard m_format{MoneyFormat};
};

// Checks that a first start is silent and leaves no trace: no box, no connection, and no settings
// file written just by opening the window.
TEST_F(MainWindowTest, WithoutSettingsFileStartsWithNothingOpen)
{
    auto window = makeWindow();
    EXPECT_TRUE(fake.log.empty());
    EXPECT_EQ(displays(*window), startDisplays());
    EXPECT_TRUE(Entries(*window, "clbAccounts").empty());
    EXPECT_TRUE(Entries(*window, "clbTransactionTypes").empty());
    EXPECT_FALSE(window->connection().IsOpen());
    EXPECT_EQ(window->connection().path(), "");
    EXPECT_EQ(settings(), "<no file>");
}

// Covers a successful start from the settings alone. The whole load happens inside the
// constructor, so the results can be checked while the window is still hidden.
TEST_F(MainWindowTest, RemembersDatabaseOpensBeforeShowingAndLastAccountDecidesMoneyFormat)
{
    const std::string db = test::MakeFinanceDb(TwoCurrenciesSql);
    // The key is in mixed case and a second, unrelated line follows. Both matter for the settings
    // check further down.
    writeSettings("Last_DB=" + db + "\r\nwindow=maximised\r\n");
    auto window = makeWindow();

    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->connection().IsOpen());
    EXPECT_TRUE(fake.log.empty());
    // Each entry joins the account name with its currency name. "Old savings" is missing because
    // its status is Closed.
    EXPECT_EQ(Entries(*window, "clbAccounts"), (Lines{"Cheque (Dollar)", "Holiday (Krone)"}));
    // The types come from the transactions present: three rows, two of them withdrawals, give two
    // entries in order of first appearance.
    EXPECT_EQ(Entries(*window, "clbTransactionTypes"), (Lines{"Withdrawal", "Transfer"}));
    // The caption takes only the file name, without its folder. The user name comes from the
    // USERNAME row, since the key match is case-sensitive, and its ampersand has to come back
    // unaltered.
    EXPECT_EQ(displays(*window),
              (Lines{"Quillet Reports - " + QFileInfo(QString::fromStdString(db)).fileName().toStdString(),
                     "Pat & Sam", " Ready", " Created on 2020-01-01", " Last modified on 2024-05-06",
                     "Filter: <empty>"}));
    // The file is written anew after a successful open: "Last_DB" becomes "last_db" and the window
    // line is gone.
    EXPECT_EQ(settings(), "last_db=" + db + "\r\n");

    // Holiday is the last open account and uses the Krone, which has an empty prefix and the
    // suffix " kr". Had Cheque decided, the symbol would be "$" and the decimal mark a point.
    EXPECT_EQ(MoneyFormat.CurrencySymbol, " kr");
    EXPECT_EQ(MoneyFormat.PositiveCurrencyOrder, 1);
    EXPECT_EQ(MoneyFormat.NegativeCurrencyOrder, 5);
    EXPECT_EQ(MoneyFormat.DecimalMark, ",");
    EXPECT_EQ(MoneyFormat.GroupMark, " ");
}

// The automatic open at start-up and a cancelled dialog with nothing open try the current path.
TEST_F(MainWindowTest, PathWithoutFinanceDatabaseReportsTheFailureAndCreatesNothing)
{
    // One row gives the starting settings and the state expected afterwards. The field open
    // concerns only the connection: it can be true although loading failed and nothing is listed.
    struct Case
    {
        const char* name;
        std::optional<std::string> settingsText; // none: no settings file, the dialog is cancelled
        std::string databasePath;
        std::string errorText;
        bool open;
        std::string settingsAfter;
    };
    // Never created by the test, so its existence at the end of a case would mean that opening had
    // made an empty file there.
    const std::string gone = folder() + "/gone.qvb";
    const Case cases[] = {
        {"remembered file deleted", "last_db=" + gone + "\r\n", gone, MissingText, false,
         "last_db=" + gone + "\r\n"},
        // A file whose load step failed is not remembered.
        {"no last_db line", std::string("recent=/a.qvb\r\n"), "", CodeOneText, true, "recent=/a.qvb\r\n"},
        {"first start, dialog cancelled", std::nullopt, "", CodeOneText, true, "<no file>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder. Without this removal the third case would find the settings
        // of the second and would no longer be a first start.
        QFile::remove(QString::fromStdString(settingsPath()));
        // Cleared before the window is built, because in the first two cases the constructor
        // itself logs the error.
        fake.log.clear();
        if (c.settingsText)
            writeSettings(*c.settingsText);
        auto window = makeWindow();
        // With settings present the failure has already happened at start-up. Without them the
        // start is silent, and cancelling the dialog is what triggers the attempt.
        if (!c.settingsText)
            chooseFile(*window, fake, std::nullopt);

        // The third case logs the dialog first and the error second. The first two log the error
        // alone, since no dialog was opened.
        const Lines expected =
            c.settingsText ? Lines{c.errorText} : Lines{"open: Open Database", c.errorText};
        EXPECT_EQ(fake.log, expected);
        EXPECT_EQ(window->connection().IsOpen(), c.open);
        EXPECT_EQ(window->connection().path(), c.databasePath);
        EXPECT_EQ(settings(), c.settingsAfter);
        EXPECT_EQ(displays(*window), startDisplays());
        EXPECT_TRUE(Entries(*window, "clbAccounts").empty());
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(gone)));
    }
}

// The box shows once: the file is neither remembered for the next start nor listed as recent.
TEST_F(MainWindowTest, FileThatIsNoDatabaseShowsTheEncryptedBoxAndIsNotRemembered)
{
    // A good database is opened first, so the test can show what a failed open does to one already
    // loaded.
    const std::string db = test::MakeFinanceDb(TwoCurrenciesSql);
    const std::string junk = folder() + "/notes.qvb";
    {
        // The inner block closes the file before the window opens it. Otherwise the bytes could
        // still sit in the buffer and the file would look empty.
        QFile file(QString::fromStdString(junk));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    writeSettings("last_db=" + db + "\r\n");
    auto window = makeWindow();

    chooseFile(*window, fake, junk);
    EXPECT_EQ(fake.log, (Lines{"open: Open Database", EncryptedText}));
    // The connection counts as open even though the content is unusable, so IsOpen() alone does
    // not mean that data was loaded.
    EXPECT_TRUE(window->connection().IsOpen());
    EXPECT_TRUE(Entries(*window, "clbAccounts").empty());
    EXPECT_TRUE(Entries(*window, "clbTransactionTypes").empty());
    // The earlier database's texts are gone, and the closed texts appear rather than the start
    // ones because a database had been loaded before.
    EXPECT_EQ(displays(*window), closedDisplays());
    // Still names the earlier database, as a failed load must not replace a path that worked.
    EXPECT_EQ(settings(), "last_db=" + db + "\r\n");
    EXPECT_EQ(WindowMemory(memoryFile()).recentFiles(), QStringList{QString::fromStdString(db)});

    fake.log.clear();
    // Destroys the old window first. Assigning directly would construct the new one while the old
    // one was still alive.
    window.reset();
    window = makeWindow();
    // The streamed part is evaluated only when the expectation fails, which means the log has at
    // least one entry for front() to return.
    EXPECT_TRUE(fake.log.empty()) << fake.log.front();
    EXPECT_EQ(window->connection().path(), db);
}

// A file named on the command line opens instead of the remembered one, whose
// failure would otherwise show first.
TEST_F(MainWindowTest, FileFromTheCommandLineOpensInsteadOfTheRememberedOne)
{
    const std::string named = test::MakeFinanceDb(TwoCurrenciesSql);
    // The two rows detect a wrong choice in different ways: the good remembered file has no
    // accounts, so the lists would be empty, while the deleted one would log an error box.
    struct Case
    {
        const char* name;
        std::string remembered;
    };
    const Case cases[] = {
        {"a good file remembered", test::MakeFinanceDb("")},
        {"a deleted file remembered", folder() + "/gone.qvb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings("last_db=" + c.remembered + "\r\n");
        fake.log.clear();
        auto window = makeWindow(named);
        EXPECT_TRUE(fake.log.empty()) << fake.log.front();
        EXPECT_EQ(window->connection().path(), named);
        EXPECT_EQ(Entries(*window, "clbAccounts"), (Lines{"Cheque (Dollar)", "Holiday (Krone)"}));
        // The named file also becomes the remembered one, so the next start without an argument
        // opens it.
        EXPECT_EQ(settings(), "last_db=" + named + "\r\n");
    }
}

// Opens two databases in a row and compares the two dialog requests: the first shows the defaults,
// the second must start from the first answer.
TEST_F(MainWindowTest, OpenDialogKeepsTheLastChoice)
{
    const std::string first = test::MakeFinanceDb(TwoCurrenciesSql);
    const std::string second = test::MakeFinanceDb("");
    auto window = makeWindow();
    // Queued by hand because chooseFile always answers with filter index 0, which could not be
    // told apart from the default.
    fake.fileAnswers.push_back(FileChoice{first, 2});
    Control<QToolButton>(*window, "btnOpen")->click();
    chooseFile(*window, fake, second);

    // Fatal on purpose: the lines below index both requests.
    ASSERT_EQ(fake.fileRequests.size(), 2u);
    const FileDialogRequest& initial = fake.fileRequests[0];
    EXPECT_EQ(initial.title, "Open Database");
    EXPECT_EQ(initial.filters, (std::vector<std::pair<std::string, std::string>>{
                                   {"Pursewise files (*.qvb)", "*.qvb"},
                                   {"Pursewise encrypted files (*.qve)", "*.qve"},
                                   {"All files (*.*)", "*.*"}}));
    EXPECT_EQ(initial.filterIndex, 0);
    EXPECT_EQ(initial.defaultSuffix, "qvb");
    EXPECT_EQ(initial.fileName, "");
    // The second dialog starts from the full path and the filter index 2 chosen before, not from
    // the defaults of the first.
    EXPECT_EQ(fake.fileRequests[1].fileName, first);
    EXPECT_EQ(fake.fileRequests[1].filterIndex, 2);

    // The second database has no accounts: the lists are empty again, not appended to.
    EXPECT_EQ(window->connection().path(), second);
    EXPECT_TRUE(Entries(*window, "clbAccounts").empty());
    EXPECT_EQ(settings(), "last_db=" + second + "\r\n");
}

TEST_F(MainWindowTest, CancelledDialogKeepsTheDatabaseAndRewritesTheSettings)
{
    const std::string db = test::MakeFinanceDb(TwoCurrenciesSql);
    writeSettings("last_db=" + db + "\r\n");
    auto window = makeWindow();
    const Lines before = displays(*window);
    // Overwrites the file behind the window's back. The valid line found after the cancel can then
    // only come from a new write, not from the one at start-up.
    writeSettings("stale");

    chooseFile(*window, fake, std::nullopt);
    // A single entry shows that cancelling with a database open does not lead to an error box,
    // unlike cancelling with nothing open.
    EXPECT_EQ(fake.log, Lines{"open: Open Database"});
    EXPECT_EQ(displays(*window), before);
    EXPECT_EQ(Entries(*window, "clbAccounts"), (Lines{"Cheque (Dollar)", "Holiday (Krone)"}));
    EXPECT_EQ(settings(), "last_db=" + db + "\r\n");
}

TEST_F(MainWindowTest, UnreadableSettingsFileGoesToTheLastResortBoxAndCannotBeWritten)
{
    // A directory in place of the settings file makes opening it fail for reading and for writing,
    // independent of the user's file permissions.
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(settingsPath())));
    auto window = makeWindow();
    // The read error is logged by the constructor and does not escape from it, so the window still
    // exists with nothing open.
    EXPECT_EQ(fake.log, Lines{"fatal: Cannot open file " + settingsPath() + "."});
    EXPECT_FALSE(window->connection().IsOpen());
    EXPECT_EQ(displays(*window), startDisplays());

    fake.fileAnswers.push_back(FileChoice{test::MakeFinanceDb(TwoCurrenciesSql), 0});
    try {
        // Called directly instead of through click(), so the exception reaches this try block
        // without passing through Qt's signal dispatch, which does not support that.
        window->btnOpenClick(Control<QToolButton>(*window, "btnOpen"));
        // Reached only if no exception came. FAIL() returns from the test and is not itself caught
        // below.
        FAIL() << "the settings file was written";
    } catch (const std::runtime_error& failure) {
        EXPECT_EQ(std::string(failure.what()), "Cannot create file " + settingsPath());
    }
    // The settings are written after the load, so a failed write leaves the new database open and
    // its accounts listed.
    EXPECT_TRUE(window->connection().IsOpen());
    EXPECT_EQ(Entries(*window, "clbAccounts"), (Lines{"Cheque (Dollar)", "Holiday (Krone)"}));
}

// Runs both answers through both ways of leaving. The expected values depend on the answer alone,
// so Exit and the close box have to behave alike.
TEST_F(MainWindowTest, ExitAsksFirstAndYesClosesTheDatabase)
{
    struct Case
    {
        const char* name;
        Answer answer;
        bool byExitButton;
    };
    const Case cases[] = {
        {"No from the close box", Answer::No, false},
        {"No from Exit", Answer::No, true},
        {"Yes from the close box", Answer::Yes, false},
        {"Yes from Exit", Answer::Yes, true},
    };
    const std::string db = test::MakeFinanceDb(TwoCurrenciesSql);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings("last_db=" + db + "\r\n");
        auto window = makeWindow();
        // Taken before the exit attempt, as the reference for the No cases, in which nothing may
        // change.
        const Lines openDisplays = displays(*window);
        window->show();
        fake.log.clear();
        // Assigned rather than appended, so an answer left over from an earlier case cannot be
        // used here.
        fake.confirmAnswers = {c.answer};
        if (c.byExitButton)
            Control<QToolButton>(*window, "btnExit")->click();
        else
            window->close();

        const bool yes = c.answer == Answer::Yes;
        EXPECT_EQ(fake.log, Lines{"Confirm: Are you sure you want to exit?"});
        EXPECT_EQ(window->isVisible(), !yes);
        // Checked while the window object still exists: Yes closes the database during the close
        // itself, not only when the window is destroyed.
        EXPECT_EQ(window->connection().IsOpen(), !yes);
        EXPECT_EQ(Entries(*window, "clbAccounts").empty(), yes);
        EXPECT_EQ(displays(*window), yes ? closedDisplays() : openDisplays);
    }
}

// The buttons need at least one checked account, but only a change of a check mark re-evaluates
// them. Filling the list does not.
TEST_F(MainWindowTest, OnlyUserTogglesOfAccountsEnableNewAndUpdate)
{
    const std::string db = test::MakeFinanceDb(TwoCurrenciesSql);
    writeSettings("last_db=" + db + "\r\n");
    auto window = makeWindow();
    auto* accounts = Control<QListWidget>(*window, "clbAccounts");
    auto* btnNew = Control<QToolButton>(*window, "btnNew");
    auto* btnUpdate = Control<QToolButton>(*window, "btnUpdate");
    // Reads both buttons afresh at each call, so one comparison covers the pair and catches one
    // changing without the other.
    const auto buttons = [&] { return std::make_pair(btnNew->isEnabled(), btnUpdate->isEnabled()); };
    EXPECT_EQ(buttons(), std::make_pair(true, true));

    // The item model's check change is what a click or the space bar makes.
    accounts->item(0)->setCheckState(Qt::Unchecked);
    // Holiday is still checked, and one account is enough.
    EXPECT_EQ(buttons(), std::make_pair(true, true));
    accounts->item(1)->setCheckState(Qt::Unchecked);
    // With both accounts unchecked there is nothing to report on.
    EXPECT_EQ(buttons(), std::make_pair(false, false));
    accounts->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(buttons(), std::make_pair(true, true));
    // Leaves both buttons disabled before the reopening below, so that an unwanted enabling would
    // be visible.
    accounts->item(1)->setCheckState(Qt::Unchecked);

    // Opening the database again checks every account without enabling the buttons.
    chooseFile(*window, fake, db);
    EXPECT_EQ(Entries(*window, "clbAccounts"), (Lines{"Cheque (Dollar)", "Holiday (Krone)"}));
    EXPECT_EQ(buttons(), std::make_pair(false, false));
}

TEST_F(MainWindowTest, ControlsCarryTheirNamesAndLabelsMoveTheFocus)
{
    auto window = makeWindow();
    // Qt moves the focus to a label's buddy when the label's mnemonic is pressed, so each pair
    // ties a label to the control it describes.
    const std::pair<const char*, const char*> buddies[] = {
        {"lblFromDate", "dtpFromDate"},       {"lblToDate", "dtpToDate"},
        {"lblAccounts", "clbAccounts"},       {"Label1", "clbTransactionTypes"},
        {"lblCategories", "tviewCategories"},
    };
    for (const auto& [label, target] : buddies) {
        SCOPED_TRACE(label);
        EXPECT_EQ(Control<QLabel>(*window, label)->buddy(), Control<QWidget>(*window, target));
    }
    for (const char* name :
         {"pnlMainToolbar", "btnPrint", "btnExport", "btnAbout", "Bevel1", "Bevel2", "pnlLeft", "Bevel3",
          "Bevel4", "lblFilter", "btnClearFilter", "pcReports", "PopupMenu1"})
        Control<QWidget>(*window, name);
    // Looked up separately because an action is a QObject but not a QWidget.
    EXPECT_NE(window->findChild<QAction*>(QStringLiteral("Close1")), nullptr);

    const std::pair<const char*, const char*> shortcuts[] = {{"btnExit", "Alt+X"},
                                                             {"btnOpen", "Alt+O"},
                                                             {"btnPrint", "Alt+P"},
                                                             {"btnExport", "Alt+E"},
                                                             {"btnAbout", "Alt+A"}};
    for (const auto& [button, keys] : shortcuts) {
        SCOPED_TRACE(button);
        EXPECT_EQ(Control<QToolButton>(*window, button)->shortcut(), QKeySequence(QString::fromLatin1(keys)));
    }
}

TEST_F(MainWindowTest, LeftPanelColoursFollowThePalette)
{
    auto window = makeWindow();
    // Builds one string from the current palettes, so a single comparison covers seven controls.
    // The first four add two colours each, the last three add one.
    const auto colours = [&window] {
        std::string text;
        for (const char* name : {"lblAccounts", "clbAccounts", "Label1", "tviewCategories"}) {
            const QPalette palette = Control<QWidget>(*window, name)->palette();
            text += palette.color(QPalette::WindowText).name().toStdString() +
                    palette.color(QPalette::Text).name().toStdString() + " ";
        }
        for (const char* name : {"btnNew", "btnUpdate", "btnClearFilter"})
            text +=
                Control<QWidget>(*window, name)->palette().color(QPalette::ButtonText).name().toStdString() +
                " ";
        return text;
    };
    // Labels and lists use #000080 for both text roles, and the three buttons use #800000.
    EXPECT_EQ(colours(),
              "#000080#000080 #000080#000080 #000080#000080 #000080#000080 #800000 #800000 #800000 ");

    // A switch to a dark palette while the program runs recolours the panel.
    window->setPalette(test::FusionDarkPalette());
    const ViewColors& dark = ViewColorsFor(test::FusionDarkPalette());
    const std::string label = dark.panelText.name().toStdString();
    const std::string button = dark.panelButton.name().toStdString() + " ";
    // Repeats the order in which the lambda joins its parts: four pairs of the label colour, then
    // three button colours.
    EXPECT_EQ(colours(), label + label + " " + label + label + " " + label + label + " " + label + label +
                             " " + button + button + button);
}

TEST_F(MainWindowTest, AnchoredControlsFollowTheWindowEdges)
{
    auto window = makeWindow();
    const auto* toolbar = Control<QWidget>(*window, "pnlMainToolbar");
    const auto* left = Control<QWidget>(*window, "pnlLeft");
    const auto* about = Control<QWidget>(*window, "btnAbout");
    const auto* tree = Control<QWidget>(*window, "tviewCategories");
    const auto* clear = Control<QWidget>(*window, "btnClearFilter");
    // Grows and then shrinks below the first size, so a control that only follows in one direction
    // is found.
    for (const QSize size : {QSize(795, 612), QSize(1000, 800), QSize(700, 560)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        // Qt holds back the resize event of a hidden window until it is shown, so the positions
        // are valid only after this call.
        window->show();
        EXPECT_EQ(toolbar->width() - (about->x() + about->width()), 9);
        EXPECT_EQ(tree->y(), 340);
        // The top of the tree is fixed and its bottom margin constant, so the tree takes up the
        // change in height. A panel of 500 gives 500 - 340 - 38 = 122.
        EXPECT_EQ(left->height() - (tree->y() + tree->height()), 38);
        // The button keeps its height and moves with the bottom edge. In a panel of 500 it covers
        // 469 to 493 while the tree ends at 462, which leaves 7 between them.
        EXPECT_EQ(left->height() - (clear->y() + clear->height()), 7);
        EXPECT_EQ(clear->height(), 24);
    }
}

// Children of a container whose boxes overlap, as "a/b".
Lines Overlapping(const QWidget& container)
{
    Lines found;
    // Only direct children are compared, because geometry() is relative to the parent and boxes of
    // different parents would not share an origin.
    const auto children = container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Starting j after i reports each pair once and never compares a control with itself. Hidden
    // children are skipped, so the window has to be shown first, or the result is empty whatever
    // the layout. Boxes that merely touch do not intersect.
    for (qsizetype i = 0; i < children.size(); ++i)
        for (qsizetype j = i + 1; j < children.size(); ++j)
            if (children[i]->isVisible() && children[j]->isVisible() &&
                children[i]->geometry().intersects(children[j]->geometry()))
                found.push_back(children[i]->objectName().toStdString() + "/" +
                                children[j]->objectName().toStdString());
    return found;
}

TEST_F(MainWindowTest, ShrinksNoFurtherThanItsControlsFitWithoutOverlapping)
{
    auto window = makeWindow();
    window->show();
    // Asks for less than is possible. Qt limits the size to the window's minimum, which is the
    // size the test wants to examine.
    window->resize(1, 1);
    // Lets pending layout and resize events run before positions are read.
    QCoreApplication::processEvents();
    const QSize smallest = window->size();
    EXPECT_EQ(smallest, window->minimumSize());
    EXPECT_LE(smallest.width(), 640);
    EXPECT_LE(smallest.height(), 612);
    for (const char* container : {"pnlMainToolbar", "pnlLeft"}) {
        SCOPED_TRACE(container);
        // Compared with an empty list instead of testing empty(), so a failure prints the names of
        // the overlapping pairs.
        EXPECT_EQ(Overlapping(*Control<QWidget>(*window, container)), Lines{});
    }
    const auto* tree = Control<QWidget>(*window, "tviewCategories");
    EXPECT_GE(tree->height(), 48);
    const auto* bar = Control<QWidget>(*window, "sbarMain");
    // The status bar still spans the full width at the smallest size.
    EXPECT_EQ(bar->width(), smallest.width());
}

} // namespace
} // namespace quillet
