// Every command that writes a file, onto every file it must not replace.
#include "analysis/overtimepanel.h"
#include "analysis/summarypanel.h"
#include "output/print.h"
#include "preview/previewdialog.h"
#include "support/filesizelimit.h"
#include "support/filestates.h"
#include "support/fixturedb.h"
#include "support/folderstate.h"
#include "windowtesting.h"

#include <QApplication>
#include <QPrinter>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>

namespace quillet {
namespace {

namespace fs = std::filesystem;
using test::FileBytes;
using test::FolderState;
using test::Lines;

const char* const LateDepositSql =
    "INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, "
    "STATUS, "
    "CATEGID, SUBCATEGID, TRANSDATE) VALUES (10, 3, -1, 1, 'Deposit', 1, 'R', NULL, NULL, '2024-01-12');";

// A command that saves a file, to be answered with a path.
struct Door
{
    const char* name;
    std::function<void()> command;
    // The file type chosen in the dialog.
    int filterIndex;
    // The dialog's option (amounts as plain numbers) ticked.
    bool optionChecked;
    // A write failure goes to the last-resort box rather than an error box of the command's own.
    bool lastResort;
    // The chart's kind follows the name: this one is given a link named *.svg to the path.
    bool svgName;
    // Answered in the print dialog, with the printer writing to the path.
    bool printToFile = false;
};

// The finance file kept in WAL mode by the finance application, which is still
// running with a committed transaction in its log, opened through a link in
// another folder; the settings files beside the two folders.
class GuardedDoorsTest : public test::ReportWindowTest
{
protected:
    void SetUp() override
    {
        fs::create_directory(real());
        fs::create_directory(links());
        fs::copy_file(test::MakeFinanceDb(test::LedgerSql), database());
        m_writer = std::make_unique<test::WriterProcess>(database());
        m_writer->run(std::string("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;") + LateDepositSql);
        fs::create_symlink("../real/ledger.qvb", links() + "/ledger.qvb");
        std::ofstream(SettingsPath(folder()), std::ios::binary) << "last_db=" + links() + "/ledger.qvb\r\n";

        openEmptyWindow();
        window->setPrintForm(&m_print);
        m_print.setPreview([this](TfrmPrint& form) {
            PreviewDialog preview(form);
            m_printToFile ? preview.print() : preview.savePdf();
        });
        setDates(QDate(2024, 1, 1), QDate(2024, 1, 31));
        click("btnNew");
        ASSERT_NE(report(), nullptr);
        auto* views = test::Control<QTabWidget>(*window, "pcReports")->currentWidget();
        m_views = views->findChild<QTabBar*>(QStringLiteral("reportViewSwitch"));
        m_views->setCurrentIndex(1);
        QApplication::processEvents();
        m_summary = views->findChild<SummaryPanel*>();
        ASSERT_NE(m_summary, nullptr);
    }

    void TearDown() override
    {
        window.reset();
        EXPECT_EQ(m_writer->finish(), "");
    }

    std::string real() const { return folder() + "/real"; }
    std::string links() const { return folder() + "/links"; }
    std::string database() const { return real() + "/ledger.qvb"; }

    // The folders of the database, of the link to it and of the settings files.
    std::vector<std::vector<std::string>> states() const
    {
        return {FolderState(real()), FolderState(links()), FolderState(folder())};
    }

    std::vector<Door> doors()
    {
        return {
            {"Export", [this] { click("btnExport"); }, 0, false, true, false},
            {"Export with plain numbers", [this] { click("btnExport"); }, 0, true, true, false},
            {"Export as a workbook", [this] { click("btnExport"); }, 1, false, true, false},
            {"PDF", [this] { onTransactions("btnPdf"); }, 0, false, true, false},
            {"the print preview's PDF", [this] { onTransactions("btnPrint"); }, 0, false, false, false},
            {"the print preview's Print to File",
             [this] {
                 m_printToFile = true;
                 onTransactions("btnPrint");
                 m_printToFile = false;
             },
             0, false, false, false, true},
            {"the summary's CSV", [this] { m_summary->exportFile(); }, 0, false, false, false},
            {"the summary's workbook", [this] { m_summary->exportFile(); }, 1, false, false, false},
            {"the summary's PDF", [this] { m_summary->savePdf(); }, 0, false, false, false},
            {"the chart as PNG", [this] { m_summary->saveChart(); }, 0, false, false, false},
            {"the chart as SVG", [this] { m_summary->saveChart(); }, 0, false, false, true},
            {"the over time CSV", [this] { onOverTime(&OverTimePanel::exportFile); }, 0, false, false, false},
            {"the over time workbook", [this] { onOverTime(&OverTimePanel::exportFile); }, 1, false, false,
             false},
            {"the over time PDF", [this] { onOverTime(&OverTimePanel::savePdf); }, 0, false, false, false},
            {"the summary preview's Print to File",
             [this] { printFromPreview([this] { m_summary->printSummary(); }); }, 0, false, false, false,
             true},
            {"the over time preview's Print to File",
             [this] { printFromPreview([this] { onOverTime(&OverTimePanel::printGrid); }); }, 0, false, false,
             false, true},
            {"the saved report", [this] { test::Control<QAction>(*window, "SaveReport1")->trigger(); }, 0,
             false, true, false},
        };
    }

    // Runs the door's command with the path as the answer of its dialog; the path it was given.
    std::string save(const Door& door, const std::string& path)
    {
        const std::string given = door.svgName ? folder() + "/chart.svg" : path;
        if (door.svgName)
            fs::create_symlink(path, given);
        if (door.printToFile)
            fake.printAnswers.push_back([given](QPrinter& printer) {
                printer.setOutputFileName(QString::fromStdString(given));
                return true;
            });
        else
            fake.fileAnswers.push_back(FileChoice{given, door.filterIndex, door.optionChecked});
        door.command();
        if (door.svgName)
            fs::remove(given);
        return given;
    }

    // Print and PDF act on the view shown: the report's table for these.
    void onTransactions(const char* button)
    {
        m_views->setCurrentIndex(0);
        click(button);
        m_views->setCurrentIndex(1);
    }

    // The preview opens modal: once it is shown, it prints and closes.
    static void printFromPreview(const std::function<void()>& open)
    {
        QTimer waiting;
        QObject::connect(&waiting, &QTimer::timeout, [&waiting] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* preview = qobject_cast<PreviewDialog*>(widget); preview && preview->isVisible()) {
                    waiting.stop();
                    preview->print();
                    preview->reject();
                }
        });
        waiting.start(10);
        open();
    }

    void onOverTime(void (OverTimePanel::*command)())
    {
        m_views->setCurrentIndex(2);
        QApplication::processEvents();
        (m_views->parentWidget()->findChild<OverTimePanel*>()->*command)();
        m_views->setCurrentIndex(1);
    }

    TfrmPrint m_print;
    bool m_printToFile = false;
    QTabBar* m_views = nullptr;
    SummaryPanel* m_summary = nullptr;

private:
    std::unique_ptr<test::WriterProcess> m_writer;
};

TEST_F(GuardedDoorsTest, NoCommandReplacesTheFinanceFileItsWorkingFilesTheSettingsOrAnythingButAFile)
{
    // The report read the file through the link as the finance application sees it, log included.
    EXPECT_EQ(rows(*report()).back(), "2024-01-12 $1.00 Deposit /");
    fs::create_symlink(database() + "-wal", links() + "/log");
    fs::create_hard_link(database(), links() + "/hard.qvb");
    fs::create_symlink("/dev/null", links() + "/device");
    ASSERT_EQ(::mkfifo((links() + "/pipe").c_str(), 0600), 0);
    fs::create_directory(links() + "/folder");
    ASSERT_TRUE(fs::exists(database() + "-wal") && fs::exists(database() + "-shm"));

    const std::string kept =
        " belongs to the open database or holds the program's settings. Choose another file name.";
    const std::string notAFile = ", not a file. Choose another file name.";
    const struct
    {
        std::string path;
        std::string why;
    } targets[] = {
        {links() + "/ledger.qvb", kept},
        {database(), kept},
        {links() + "/../real/./ledger.qvb", kept},
        {links() + "/hard.qvb", kept},
        {links() + "/hard.qvb-wal", kept},
        {links() + "/log", kept},
        {database() + "-wal", kept},
        {database() + "-shm", kept},
        {database() + "-journal", kept},
        {SettingsPath(folder()), kept},
        {memoryFile().toStdString(), kept},
        {"/dev/null", " is a device" + notAFile},
        {"/dev/full", " is a device" + notAFile},
        {links() + "/device", " is a device" + notAFile},
        {links() + "/pipe", " is a pipe" + notAFile},
        {links() + "/folder", " is a folder" + notAFile},
    };
    const auto before = states();
    const std::string databaseBytes = FileBytes(database());
    for (const Door& door : doors())
        for (const auto& target : targets) {
            SCOPED_TRACE(std::string(door.name) + " onto " + target.path);
            fake.log.clear();
            const std::string given = save(door, target.path);
            ASSERT_EQ(fake.log.size(), 2u) << fake.log.back();
            EXPECT_EQ(fake.log.back(), "Error: The report was not saved: " + given + target.why);
        }
    EXPECT_EQ(states(), before);
    EXPECT_EQ(FileBytes(database()), databaseBytes);
}

TEST_F(GuardedDoorsTest, EveryCommandSavesAFileAndReportsAFullDiskKeepingTheEarlierOne)
{
    const std::string out = folder() + "/out";
    fs::create_directory(out);
    int number = 0;
    for (const Door& door : doors()) {
        SCOPED_TRACE(door.name);
        const std::string path = out + "/" + std::to_string(++number);
        fake.log.clear();
        save(door, path);
        EXPECT_EQ(fake.log.size(), 1u) << fake.log.back();
        EXPECT_GT(FileBytes(path).size(), 64u);

        std::ofstream(path, std::ios::binary) << "earlier";
        const std::vector<std::string> before = FolderState(out);
        fake.log.clear();
        {
            const test::FileSizeLimit nearlyFull(64);
            save(door, path);
        }
        EXPECT_EQ(fake.log.back(),
                  door.lastResort ? "fatal: Stream write error." : "Error: Stream write error");
        EXPECT_EQ(FolderState(out), before);
    }
}

class SettingsGuardTest : public test::ReportWindowTest
{
protected:
    std::string settingsPath() const { return SettingsPath(folder()); }
};

// At start, before any window: a settings file must not keep the program
// waiting or fill its memory.
TEST_F(SettingsGuardTest, ASettingsFileThatIsNoFileIsNotReadAndTheWindowOpensWithoutADatabase)
{
    const struct
    {
        const char* name;
        std::function<void(const std::string& path)> make;
    } cases[] = {
        {"a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a link to an endless device",
         [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
        {"a file larger than any settings file",
         [](const std::string& path) {
             std::ofstream(path, std::ios::binary) << "last_db=x\r\n" << std::string(SettingsFileLimit, ' ');
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(settingsPath());
        c.make(settingsPath());
        fake.log.clear();
        openEmptyWindow();
        EXPECT_EQ(fake.log, Lines{"fatal: Cannot open file " + settingsPath() + "."});
        EXPECT_FALSE(window->connection().IsOpen());
        window.reset();
    }
}

// A settings file that is a link is replaced by a file of its own, never written
// through; one that leads to the open database is not written at all.
TEST_F(SettingsGuardTest, ALinkInPlaceOfASettingsFileNeverWritesTheFinanceFile)
{
    const std::string real = folder() + "/real";
    fs::create_directory(real);
    const std::string database = real + "/ledger.qvb";
    fs::copy_file(test::MakeFinanceDb(test::LedgerSql), database);
    const std::vector<std::string> before = FolderState(real);
    const std::string memory = memoryFile().toStdString();

    // Read as settings, the finance file names no database: the program opens none
    // and remembers nothing. The next file opened is written in place of the links.
    fs::create_symlink(database, settingsPath());
    fs::create_symlink(database, memory);
    openEmptyWindow();
    EXPECT_EQ(fake.log,
              Lines{"Error: Cannot open database.\n\rSQL Error: SQL logic error or missing database"});
    const std::string other = test::MakeFinanceDb(test::LedgerSql);
    window->openDatabase(other);
    EXPECT_EQ(FolderState(real), before);
    EXPECT_FALSE(fs::is_symlink(settingsPath()));
    EXPECT_EQ(FileBytes(settingsPath()), "last_db=" + other + "\r\n");
    EXPECT_FALSE(fs::is_symlink(memory));
    window.reset();

    // Open, the finance file is protected: the links to it are left as they are.
    fs::remove(settingsPath());
    std::ofstream(settingsPath(), std::ios::binary) << "last_db=" + database + "\r\n";
    openEmptyWindow();
    ASSERT_TRUE(window->connection().IsOpen());
    for (const std::string& path : {settingsPath(), memory}) {
        fs::remove(path);
        fs::create_symlink(database, path);
    }
    fake.log.clear();
    click("btnOpen");
    EXPECT_EQ(fake.log, (Lines{"open: Open Database", "fatal: Cannot create file " + settingsPath() + "."}));
    setDates(QDate(2024, 1, 1), QDate(2024, 1, 31));
    click("btnNew");
    fake.fileAnswers.push_back(FileChoice{folder() + "/report.csv", 0});
    click("btnExport");
    EXPECT_TRUE(fs::is_symlink(settingsPath()));
    EXPECT_TRUE(fs::is_symlink(memory));
    EXPECT_EQ(FolderState(real), before);
}

// A real finance file is larger than any settings file: a link to one is not
// read at all, and stays until a database is opened.
TEST_F(SettingsGuardTest, ALinkToALargeFinanceFileIsNotReadAndIsReplacedOnceAFileIsOpened)
{
    const std::string database = folder() + "/large.qvb";
    fs::copy_file(test::MakeFinanceDb(std::string(test::LedgerSql) + R"sql(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)
INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) SELECT 100 + i, printf('payee %.60c', 'x') FROM n;)sql"),
                  database);
    ASSERT_GT(fs::file_size(database), SettingsFileLimit);
    const std::string before = FileBytes(database);
    fs::create_symlink(database, settingsPath());
    openEmptyWindow();
    EXPECT_EQ(fake.log, Lines{"fatal: Cannot open file " + settingsPath() + "."});
    EXPECT_FALSE(window->connection().IsOpen());
    EXPECT_TRUE(fs::is_symlink(settingsPath()));

    const std::string other = test::MakeFinanceDb(test::LedgerSql);
    window->openDatabase(other);
    EXPECT_FALSE(fs::is_symlink(settingsPath()));
    EXPECT_EQ(FileBytes(settingsPath()), "last_db=" + other + "\r\n");
    EXPECT_EQ(FileBytes(database), before);
}

} // namespace
} // namespace quillet
