/*
 * Runs a complete user session on each damaged, locked or unusual finance file of a corpus and
 * compares the messages with a table keyed by the file's name. A session starts the window through
 * a settings file that names the finance file, then makes a report, filters, exports, prints and
 * exits, collecting messages in order. Around each session the test compares the state of the
 * file's folder, so that reading is shown to leave it unchanged. At the end it checks that no
 * temporary snapshot folders remain.
 */
#include "db/readonlyopen.h"
#include "output/print.h"
#include "output/printlayout.h"
#include "output/printrows.h"
#include "reportview/qvreport.h"
#include "support/filestates.h"
#include "support/fixturedb.h"
#include "support/folderstate.h"
#include "support/hostilecorpus.h"
#include "windowtesting.h"

#include <QFile>
#include <QListWidget>
#include <QTreeWidget>

#include <filesystem>
#include <map>
#include <optional>

namespace quillet {
namespace {

namespace fs = std::filesystem;
using test::Lines;

// Ends in a line break because the reason follows in the same box. The entry for missing columns
// has no reason and therefore spells out its message without the break.
const std::string CannotOpen = "Error: Cannot open database.\n\r";
const std::string RunFailed = "Error: Failed  to run a report.\n\r";

// What the user is told: on opening, on New, and during filters, export, print and exit.
struct Told
{
    Lines onOpen;
    Lines onNew;
    // Rows of the report made by New; -1 where the file decides nothing worth checking.
    int rows = -1;
};

// The reasons carry no full stop: an error box shows them as they are, while the entries starting
// with "fatal: " add one.
const std::string CodeOne = "SQL Error: SQL logic error or missing database";
const std::string Malformed = "SQL Error: database disk image is malformed";
const std::string NoAmount = "'' is not a valid floating point value";
const std::string Exit = "Confirm: Are you sure you want to exit?";
// Logged by the export's file dialog. It is absent from the entries where New itself ends in a
// fatal message, as there is no report to export.
const std::string Save = "save: ";

// Returns a reference to one map built on the first call. The test compares an iterator from one
// call with end() from another, which is valid only because both belong to the same map.
const std::map<std::string, Told>& expectedMessages()
{
    // The keys must equal the corpus names exactly. For "NULL and 1e300 amounts" the failures can
    // be counted through the session: New gives the RunFailed box, then the type toggle, the
    // category selection and the clear each refill and give one fatal message, three in all.
    static const std::map<std::string, Told> told = {
        {"zero-length", {{CannotOpen + CodeOne}, {"fatal: " + CodeOne + ".", Exit}}},
        {"random bytes",
         {{CannotOpen + "Encrypted databases are not supported yet."},
          {"fatal: SQL Error: file is encrypted or is not a database.", Exit}}},
        {"truncated", {{CannotOpen + Malformed}, {"fatal: " + Malformed + ".", Exit}}},
        {"corrupted page", {{CannotOpen + Malformed}, {RunFailed + Malformed, Save, Exit}}},
        {"missing tables", {{CannotOpen + CodeOne}, {RunFailed + CodeOne, Save, Exit}}},
        {"missing columns",
         {{"Error: Cannot open database."}, {"fatal: INITIALBAL: field not found.", Exit}}},
        {"wrong types", {{}, {Save, Exit}}},
        // The fill stops at the first amount that is no number; each filter change refills.
        {"NULL and 1e300 amounts",
         {{},
          {RunFailed + NoAmount, "fatal: " + NoAmount + ".", "fatal: " + NoAmount + ".",
           "fatal: " + NoAmount + ".", Save, Exit}}},
        {"huge and invalid UTF-8 texts", {{}, {Save, Exit}}},
        {"5000 accounts with 64-bit ids", {{}, {Save, Exit}, 5000}},
        // The log's row is shown; the crashed writer's unfinished rows are not.
        {"WAL with a log and its index", {{}, {Save, Exit}, 301}},
        {"WAL with a log and no index", {{}, {Save, Exit}, 301}},
        // Read without the log at once, and said so.
        {"WAL with a damaged log",
         {{"Information: The log beside the finance file (FILE-wal) is damaged and was left out: the report "
           "shows the file without the changes in that log."},
          {Save, Exit},
          300}},
        // The log beside the other name is not found.
        {"WAL opened through a hard link",
         {{"Information: The finance file FILE has more than one name (a hard link). Changes still in its "
           "log "
           "under another name may be missing from the report."},
          {Save, Exit},
          300}},
        {"hot journal", {{}, {Save, Exit}, 300}},
        // Once the writer has let go, New opens the file by itself.
        {"locked by a writer",
         {{CannotOpen +
           "SQL Error: database is locked. The file is in use by another program; try again in a "
           "moment"},
          {Save, Exit}}},
    };
    return told;
}

class HostileFilesTest : public test::ReportWindowTest
{
protected:
    // The wait is a static setting that outlives the fixture, so the destructor has to set it
    // again for tests that run later in the same process. The short value keeps the locked file
    // from holding up its session.
    HostileFilesTest() { ReadOnlyFile::setBusyWait(std::chrono::milliseconds(300)); }
    ~HostileFilesTest() override { ReadOnlyFile::setBusyWait(std::chrono::milliseconds(3000)); }

    // Open, New over every date, a type filter, a category filter, clear, export,
    // the page layout, and exit; what was said, in order.
    Told session(const std::string& path, test::WriterProcess* writer)
    {
        Told told;
        QFile settings(QString::fromStdString(folder() + "/qvreports.ini"));
        settings.open(QIODevice::WriteOnly);
        settings.write(QByteArray::fromStdString("last_db=" + path + "\r\n"));
        // Closing writes out the buffered text; the window reads this file as it opens, so it must
        // be complete by then.
        settings.close();
        fake.log.clear();
        openEmptyWindow();
        // Takes the messages and leaves the log empty, so that those of the next step are not
        // mixed with them.
        told.onOpen = std::exchange(fake.log, {});
        // Ends the writer's transaction only after the opening has failed on its lock, so that New
        // finds the file free.
        if (writer)
            writer->run("COMMIT;");

        setDates(QDate(2000, 1, 1), QDate(2030, 12, 31));
        click("btnNew");
        told.onNew = std::exchange(fake.log, {});
        // A report can exist without an open data set, for instance after a failed fill; the count
        // then stays -1.
        if (const TQVReport* shown = report(); shown && shown->DataSet().IsOpen())
            told.rows = static_cast<int>(shown->DataSet().passingRows().size());

        // The list and the tree may be empty when the file could not be opened, so both are
        // checked before an entry is used.
        if (test::Control<QListWidget>(*window, "clbTransactionTypes")->count() > 0)
            toggle("clbTransactionTypes", 0);
        auto* tree = test::Control<QTreeWidget>(*window, "tviewCategories");
        if (tree->topLevelItemCount() > 0)
            tree->setCurrentItem(tree->topLevelItem(0));
        click("btnClearFilter");

        fake.fileAnswers.push_back(FileChoice{m_output + "/report.csv", 0});
        click("btnExport");
        TfrmPrint print;
        std::size_t pages = 0;
        // Takes the place of the preview dialog and only lays out the pages, so nothing modal
        // waits for an answer.
        print.setPreview([&pages](TfrmPrint& form) {
            pages = LayoutPages(ShownPrintRows(form.dataSet()), form.texts(), [] { return 45000.0; }).size();
        });
        window->setPrintForm(&print);
        click("btnPrint");
        // A report has to give at least one page even when it has no rows.
        EXPECT_GE(pages, report() ? 1u : 0u);
        window->close();
        // The window was given the address of the local print form, so it has to go before this
        // function returns.
        window.reset();
        told.onNew.insert(told.onNew.end(), fake.log.begin(), fake.log.end());
        return told;
    }

    // Lies outside the folders holding the finance files; an export written beside one would
    // change the state that is compared.
    std::string m_output = test::TempDir() + "/hostile output";
};

// The messages with the finance file's path written FILE.
Lines withPathAsFile(Lines lines, const std::string& path)
{
    // Replaces every occurrence, also inside a longer name: the path followed by -wal becomes
    // FILE-wal.
    for (std::string& line : lines)
        for (std::size_t at = line.find(path); at != std::string::npos; at = line.find(path, at))
            line.replace(at, path.size(), "FILE");
    return lines;
}

// The private copies some states need are gone once the window is.
std::size_t snapshotFolders()
{
    // Counts by name prefix in the system's temporary folder. The caller compares two counts, so
    // folders that were already there do not matter.
    std::size_t count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::temp_directory_path()))
        count += entry.path().filename().string().starts_with("quillet-snapshot-") ? 1 : 0;
    return count;
}

TEST_F(HostileFilesTest, EveryFileGivesItsMessageWithoutCrashAndStaysAsItWas)
{
    fs::create_directories(m_output);
    const std::size_t snapshotsBefore = snapshotFolders();
    for (const test::HostileFile& file : test::HostileCorpus()) {
        SCOPED_TRACE(file.name);
        // Each file has a folder of its own because its log, index or journal lies beside it and
        // belongs to the compared state.
        const std::string folder = test::TempDir() + "/hostile/" + file.name;
        fs::create_directories(folder);
        const std::string path = file.build(folder);
        std::optional<test::WriterProcess> writer;
        if (file.lockedByWriter) {
            writer.emplace(path);
            writer->run("BEGIN EXCLUSIVE;");
        }
        // Taken after the writer has its lock, so that whatever the lock itself changes in the
        // folder is not counted against the session.
        const std::vector<std::string> before = test::FolderState(folder);

        const Told told = session(path, writer ? &*writer : nullptr);
        if (writer) {
            // The writer ends before the folder is compared again; an empty text means that it
            // reported no error.
            EXPECT_EQ(writer->finish(), "");
        }

        EXPECT_EQ(test::FolderState(folder), before);
        const auto expected = expectedMessages().find(file.name);
        // A corpus file without an entry in the table stops the test here, before the missing
        // entry is read.
        ASSERT_NE(expected, expectedMessages().end());
        EXPECT_EQ(withPathAsFile(told.onOpen, path), expected->second.onOpen);
        EXPECT_EQ(withPathAsFile(told.onNew, path), expected->second.onNew);
        if (expected->second.rows >= 0) {
            EXPECT_EQ(told.rows, expected->second.rows);
        }
    }
    EXPECT_EQ(snapshotFolders(), snapshotsBefore);
}

} // namespace
} // namespace quillet
