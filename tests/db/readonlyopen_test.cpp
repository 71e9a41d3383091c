/*
 * Tests that finance files are read without altering them or their folders, whatever journal or
 * log lies beside them, and that failures to open are reported in plain words. Most tests build a
 * database state in a folder of its own and read the payee names through a Connection; where the
 * folder must stay untouched, its FolderState from before and after is compared. Two payees are
 * stored in the file and a third is added separately for the log, so the names that come back show
 * whether the log was read. Tests about other programs use a WriterProcess that locks the file or
 * commits during the reads.
 */
#include "db/connection.h"
#include "db/dberror.h"
#include "db/query.h"
#include "db/readonlyopen.h"
#include "support/filestates.h"
#include "support/fixturedb.h"
#include "support/folderstate.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

namespace quillet {
namespace {

namespace fs = std::filesystem;
using test::FolderState;

// The ids matter: payees() lists only those below 10, while ManyPayeesSql fills 10 to 400, which
// makes 391 rows of 2000 characters.
const char* const TwoPayeesSql =
    "INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES (1, 'Baker'), (2, 'Grocer');";
// Kept apart from the first two so that it can be committed to the log alone. A result without
// Butcher means that the log was not read.
const char* const ThirdPayeeSql = "INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES (3, 'Butcher');";
// Enough pages that a one-page cache writes some of them into the file before the commit.
const char* const ManyPayeesSql = R"sql(
WITH RECURSIVE n(i) AS (SELECT 10 UNION ALL SELECT i + 1 FROM n WHERE i < 400)
INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) SELECT i, printf('%.2000c', 'x') FROM n;)sql";

// Clears whatever an earlier call left under the same name, so a folder state taken later holds
// only what the current case made. Loops that pass the same name again rely on this.
std::string folderFor(const std::string& name)
{
    const std::string folder = test::TempDir() + "/" + name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

std::string payees(Connection& connection)
{
    // Opens the connection as well if it is still closed, so errors from opening can come out of
    // here. The inner SELECT sorts by id before the names are joined, which gives texts such as
    // "Baker,Grocer,Butcher".
    Query query(connection);
    query.setSql("SELECT group_concat(PAYEENAME, ',') AS NAMES FROM (SELECT PAYEENAME FROM PAYEE_V1 "
                 "WHERE PAYEEID < 10 ORDER BY PAYEEID)");
    query.Open();
    return std::string(query.FieldText("NAMES"));
}

class ReadOnlyOpenTest : public ::testing::Test
{
protected:
    // The wait is static and outlives a test. Setting it here keeps a shortened wait from reaching
    // later tests, even when an assertion ended the test early.
    void TearDown() override { ReadOnlyFile::setBusyWait(std::chrono::milliseconds(3000)); }
};

// Whatever a writer left beside the file, the rows it committed are read and
// the folder is left exactly as it was: no file created, removed or touched.
TEST_F(ReadOnlyOpenTest, ReadsEveryStateAndLeavesTheFolderAsItWas)
{
    const struct
    {
        const char* name;
        // Builds the state inside the given folder and returns the path of the database there.
        std::function<std::string(const std::string& folder)> make;
        std::string expected;
        // True where the file is read through a temporary copy instead of in place. Reading a WAL
        // database in place needs its index file, and a hot journal has to be rolled back first;
        // doing either beside the original would change the folder.
        bool snapshot;
    } cases[] = {
        {"rollback journal mode",
         [](const std::string& folder) {
             fs::copy_file(test::MakeFinanceDb(TwoPayeesSql), folder + "/ledger.qvb");
             return folder + "/ledger.qvb";
         },
         "Baker,Grocer", false},
        {"WAL closed cleanly",
         [](const std::string& folder) { return test::MakeCleanWal(folder, TwoPayeesSql); }, "Baker,Grocer",
         true},
        {"WAL with a log and its index",
         [](const std::string& folder) {
             return test::MakeWalWithLog(folder, TwoPayeesSql, ThirdPayeeSql, true);
         },
         "Baker,Grocer,Butcher", false},
        {"WAL with a log and no index",
         [](const std::string& folder) {
             return test::MakeWalWithLog(folder, TwoPayeesSql, ThirdPayeeSql, false);
         },
         "Baker,Grocer,Butcher", true},
        {"hot journal of a crashed writer",
         [](const std::string& folder) { return test::MakeHotJournal(folder, TwoPayeesSql, ManyPayeesSql); },
         "Baker,Grocer", true},
    };
    // Opened by its own name, and through a link in another folder, which is read
    // exactly as the file itself, with nothing made beside either.
    for (const auto& c : cases)
        for (const bool throughLink : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (throughLink ? ", through a link" : ""));
            const std::string folder = folderFor(std::string("state ") + c.name);
            const std::string linkFolder = folderFor(std::string("link to ") + c.name);
            const std::string path = c.make(folder);
            // The link's own folder holds no log or journal, so the expected rows appear only if
            // these are looked for beside the file the link points to.
            fs::create_symlink(path, linkFolder + "/ledger.qvb");
            const std::vector<std::string> before = FolderState(folder);
            const std::vector<std::string> linkBefore = FolderState(linkFolder);
            std::string snapshotFolder;
            {
                // The connection and the second handle live in an inner block, so both are gone
                // before the folders are compared and the snapshot is looked for.
                Connection connection;
                connection.setPath(throughLink ? linkFolder + "/ledger.qvb" : path);
                connection.Open();
                ASSERT_TRUE(connection.file());
                EXPECT_EQ(connection.file()->isSnapshot(), c.snapshot);
                EXPECT_EQ(connection.file()->notice(), "");
                EXPECT_EQ(payees(connection), c.expected);
                // A further connection reads the same state.
                const SqliteHandle second = connection.file()->openConnection();
                sqlite3_stmt* statement = nullptr;
                ASSERT_EQ(sqlite3_prepare_v2(second.get(), "SELECT count(*) FROM PAYEE_V1 WHERE PAYEEID < 10",
                                             -1, &statement, nullptr),
                          SQLITE_OK);
                ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
                // Names are joined by commas, so the commas plus one give the row count:
                // "Baker,Grocer,Butcher" has two commas and stands for 3 rows.
                EXPECT_EQ(sqlite3_column_int(statement, 0),
                          std::count(c.expected.begin(), c.expected.end(), ',') + 1);
                // SQLite cannot fully close a connection that still has a statement, so this comes
                // before the handle is released.
                sqlite3_finalize(statement);
                // Asks SQLite which file the handle really has open, since for a snapshot that is
                // not the path that was set. The name belongs to the connection, so the folder is
                // copied out while the handle is alive.
                if (const char* name = sqlite3_db_filename(second.get(), "main"))
                    snapshotFolder = fs::path(name).parent_path().string();
                connection.Close();
            }
            EXPECT_EQ(FolderState(folder), before);
            EXPECT_EQ(FolderState(linkFolder), linkBefore);
            // Only a snapshot's folder has to disappear; when the file is read in place, this is
            // the folder of the database itself.
            if (c.snapshot) {
                EXPECT_FALSE(fs::exists(snapshotFolder)) << snapshotFolder;
            }
        }
}

// Bytes that look like nothing in particular, the same on every run.
std::string noise(std::size_t size)
{
    // A linear congruential generator with a fixed seed. The unsigned state wraps on overflow, and
    // the top eight bits are taken because the low bits of such a generator repeat after short
    // cycles. A shorter result is the beginning of a longer one.
    std::string bytes(size, '\0');
    std::uint32_t state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

// A log that is no log, beside an index that is none either: read without the
// log (before, each open retried the index for some 40 seconds, then failed).
TEST_F(ReadOnlyOpenTest, ADamagedLogIsLeftOutAtOnceAndSaidInWords)
{
    const struct
    {
        const char* name;
        // A function and not a plain string, because the copy can be taken only once the case's
        // database exists.
        std::function<std::string(const std::string& database)> bytes;
    } logs[] = {
        {"random bytes", [](const std::string&) { return noise(8192); }},
        {"a copy of the database", [](const std::string& database) { return test::FileBytes(database); }},
    };
    const struct
    {
        const char* name;
        std::string bytes;
    } indexes[] = {
        {"random", noise(32768)},
        {"zeroed", std::string(32768, '\0')},
        {"100 bytes", noise(100)},
    };
    for (const auto& log : logs)
        for (const auto& index : indexes) {
            SCOPED_TRACE(std::string("log of ") + log.name + ", index " + index.name);
            const std::string folder = folderFor("damaged log");
            // The database is in WAL mode, so a log beside it would normally be consulted, while
            // both payees are already in the file itself. Leaving out the log written next must
            // therefore still give both names.
            const std::string path = test::MakeCleanWal(folder, TwoPayeesSql);
            // The temporary stream closes at the end of the statement, so the bytes are in the
            // file before the folder state is taken.
            std::ofstream(path + "-wal", std::ios::binary) << log.bytes(path);
            std::ofstream(path + "-shm", std::ios::binary) << index.bytes;
            const std::vector<std::string> before = FolderState(folder);
            {
                Connection connection;
                connection.setPath(path);
                EXPECT_EQ(payees(connection), "Baker,Grocer");
                ASSERT_TRUE(connection.file());
                EXPECT_TRUE(connection.file()->isSnapshot());
                EXPECT_EQ(connection.file()->notice(),
                          "The log beside the finance file (" + path +
                              "-wal) is damaged and was left out: the report shows the file without the "
                              "changes in that log.");
            }
            EXPECT_EQ(FolderState(folder), before);
        }
}

// The log is kept beside the name the finance application opened: through
// another name, its changes cannot be found, and the user is told so.
TEST_F(ReadOnlyOpenTest, AFileWithAnotherNameSaysItsLogMayBeMissed)
{
    const std::string folder = folderFor("hard linked");
    const std::string other = folderFor("other name");
    const std::string path = test::MakeWalWithLog(folder, TwoPayeesSql, ThirdPayeeSql, true);
    // Unlike a symbolic link, a hard link does not lead back to the first name. SQLite names the
    // log after the path it opens, and none lies beside hard.qvb, so Butcher is missing from the
    // result.
    fs::create_hard_link(path, other + "/hard.qvb");
    Connection connection;
    connection.setPath(other + "/hard.qvb");
    EXPECT_EQ(payees(connection), "Baker,Grocer");
    EXPECT_EQ(connection.file()->notice(),
              "The finance file " + other +
                  "/hard.qvb has more than one name (a hard link). Changes still in its log under another "
                  "name may be missing from the report.");
}

TEST_F(ReadOnlyOpenTest, PathIsTakenLiterallyAndAMissingOneCreatesNothing)
{
    const std::string folder = folderFor("literal paths");
    const std::string source = test::MakeFinanceDb(TwoPayeesSql);
    // Both are valid file names that would mean something else as SQLite URIs: "file:" is the
    // scheme, "?mode=memory" would ask for an empty database in memory, "#" starts a fragment and
    // "%20" stands for a space.
    for (const char* name : {"file:ledger.qvb", "ledger?mode=memory#x%20y.qvb"})
        fs::copy_file(source, folder + "/" + name);

    Connection absolute;
    absolute.setPath(folder + "/ledger?mode=memory#x%20y.qvb");
    EXPECT_EQ(payees(absolute), "Baker,Grocer");

    // A relative name that starts like a URI is a file in the working folder.
    const QString saved = QDir::currentPath();
    // The working folder belongs to the whole process. The result is therefore stored, the
    // connection closed and the old folder set again before anything is checked.
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(folder)));
    Connection relative;
    relative.setPath("file:ledger.qvb");
    const std::string read = payees(relative);
    relative.Close();
    QDir::setCurrent(saved);
    EXPECT_EQ(read, "Baker,Grocer");

    const std::vector<std::string> before = FolderState(folder);
    // A file that does not exist, a file in a folder that does not exist, and a folder in place of
    // a file. All three must fail in Open() itself with code 14, SQLITE_CANTOPEN, without running
    // AfterConnect.
    for (const std::string& missing : {folder + "/gone.qvb", folder + "/no folder/x.qvb", folder}) {
        SCOPED_TRACE(missing);
        Connection connection;
        connection.setPath(missing);
        bool connected = false;
        connection.AfterConnect = [&] { connected = true; };
        try {
            connection.Open();
            ADD_FAILURE() << "opened";
        } catch (const EDatabaseError& error) {
            EXPECT_EQ(error.code(), 14);
            EXPECT_STREQ(error.what(), "SQL Error: unable to open database file");
        }
        EXPECT_FALSE(connection.IsOpen());
        EXPECT_FALSE(connected);
    }
    EXPECT_EQ(FolderState(folder), before);
}

TEST_F(ReadOnlyOpenTest, LockedFileWaitsThenSaysItIsInUseAndOpensOnceFree)
{
    const std::string folder = folderFor("locked");
    const std::string path = folder + "/ledger.qvb";
    fs::copy_file(test::MakeFinanceDb(TwoPayeesSql), path);
    // Makes the expected failure come after about 200 ms; TearDown sets the wait to 3000 ms again.
    ReadOnlyFile::setBusyWait(std::chrono::milliseconds(200));

    test::WriterProcess writer(path);
    // With a rollback journal an exclusive transaction keeps readers out too, whereas in WAL mode
    // they could carry on.
    writer.run("BEGIN EXCLUSIVE;");
    Connection connection;
    connection.setPath(path);
    try {
        connection.Open();
        ADD_FAILURE() << "opened a locked file";
    } catch (const EDatabaseError& error) {
        // Code 5 is SQLITE_BUSY. It is raised by Open() and not left to the first statement, and
        // the engine's text is followed by advice for the user.
        EXPECT_EQ(error.code(), 5);
        EXPECT_STREQ(error.what(),
                     "SQL Error: database is locked. The file is in use by another program; try "
                     "again in a moment");
    }
    EXPECT_FALSE(connection.IsOpen());

    writer.run("COMMIT;");
    // The same Connection object is used again: the failed attempt left it closed, so payees()
    // opens it afresh now that the lock is gone.
    EXPECT_EQ(payees(connection), "Baker,Grocer");
    EXPECT_EQ(writer.finish(), "");
}

// The finance application keeps writing while reports are made: every report
// sees a committed state, and the writer never fails because of them.
TEST_F(ReadOnlyOpenTest, WriterInAnotherProgramIsNeverBlockedAndReportsSeeWholeTransactions)
{
    const std::string folder = folderFor("live writer");
    const std::string path = folder + "/ledger.qvb";
    fs::copy_file(test::MakeFinanceDb(""), path);
    test::WriterProcess writer(path);
    // WAL mode lets readers work while a writer commits; a rollback journal would make them wait
    // for each other.
    writer.run("PRAGMA journal_mode=WAL;");
    std::string transactions;
    for (int i = 0; i < 400; ++i) {
        // Each transaction adds exactly five payees, so a committed state has a count divisible by
        // 5. After seven transactions a reader sees 35; a count of 33 would mean that it saw part
        // of one.
        transactions += "BEGIN;";
        for (int row = 0; row < 5; ++row)
            transactions += "INSERT INTO PAYEE_V1 (PAYEENAME) VALUES ('p" + std::to_string(i) + "');";
        transactions += "COMMIT;\n";
    }
    writer.send(transactions);
    // A read that meets the writer restarting its log tries again; it never sees half a transaction.
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // A new connection in every round, so that opening the file, and not only reading it,
        // meets the writer at different moments.
        Connection connection;
        connection.setPath(path);
        Query query(connection);
        query.setSql("SELECT count(*) AS N FROM PAYEE_V1");
        // Covers the opening of the connection as well, which happens inside this call; a busy or
        // changing log must not reach the caller as an error.
        ASSERT_NO_THROW(query.Open());
        EXPECT_EQ(query.FieldInt("N") % 5, 0);
    }
    writer.run("SELECT 1;");
    EXPECT_EQ(writer.finish(), "");
}

} // namespace
} // namespace quillet
