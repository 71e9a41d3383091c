/*
 * Checks which database errors are worth another attempt and what is reported once waiting ends.
 * The first test throws chosen codes into RetriedWhileBusy and counts the attempts; the later ones
 * provoke a real error by spoiling the log index of a WAL file that a separate writer process
 * holds open. The length of the wait is one setting shared by all tests, so the fixture puts it
 * back after each.
 */
#include "db/busyretry.h"
#include "db/connection.h"
#include "db/dberror.h"
#include "db/query.h"
#include "support/filestates.h"
#include "support/fixturedb.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

namespace quillet {
namespace {

namespace fs = std::filesystem;

class BusyRetryTest : public ::testing::Test
{
protected:
    // The wait is set through a static call and would otherwise carry over into the next test.
    void TearDown() override { ReadOnlyFile::setBusyWait(std::chrono::milliseconds(3000)); }
};

struct StateCase
{
    const char* name;
    int code;
    // Whether the state is expected to go away, so that the call is tried again.
    bool passing;
    const char* message;
};

// A state that passes is tried again until it is gone; any other fails at
// once, and its message is the standard text of its primary code.
TEST_F(BusyRetryTest, PassingStatesAreTriedAgainAndOthersKeepTheirExtendedCode)
{
    const StateCase cases[] = {
        {"busy", SQLITE_BUSY, true, "database is locked"},
        {"busy while the log is recovered", SQLITE_BUSY_RECOVERY, true, "database is locked"},
        {"index to be rebuilt by the writer", SQLITE_READONLY_RECOVERY, true,
         "attempt to write a readonly database"},
        {"index not made yet", SQLITE_READONLY_CANTINIT, true, "attempt to write a readonly database"},
        {"read lock not had in the engine's tries", SQLITE_PROTOCOL, true,
         "database locking protocol failure"},
        {"read-only file", SQLITE_READONLY, false, "attempt to write a readonly database"},
        {"journal to roll back", SQLITE_READONLY_ROLLBACK, false, "attempt to write a readonly database"},
        {"damaged file", SQLITE_CORRUPT, false, "database disk image is malformed"},
    };
    // Long enough for two repeats on a slow machine, so a passing state cannot fail for lack of
    // time.
    ReadOnlyFile::setBusyWait(std::chrono::milliseconds(10000));
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        int attempts = 0;
        try {
            const int result = RetriedWhileBusy([&] {
                // Attempts 1 and 2 throw and the third returns, so a passing state ends with 3
                // attempts and any other with 1. The empty message makes the error fall back to
                // the standard text of its code.
                if (++attempts < 3)
                    throw EDatabaseError(c.code, "");
                return 42;
            });
            EXPECT_TRUE(c.passing);
            EXPECT_EQ(result, 42);
            EXPECT_EQ(attempts, 3);
        } catch (const EDatabaseError& error) {
            EXPECT_FALSE(c.passing);
            EXPECT_EQ(attempts, 1);
            EXPECT_EQ(error.extendedCode(), c.code);
            // SQLite keeps the primary code in the low byte: SQLITE_BUSY_RECOVERY is 261, and 261
            // & 0xFF is 5, SQLITE_BUSY.
            EXPECT_EQ(error.code(), c.code & 0xFF);
            EXPECT_STREQ(error.what(), (std::string("SQL Error: ") + c.message).c_str());
        }
    }
}

// A finance file in WAL mode, read in place beside the writer that has it open,
// whose log index the writer must rebuild before a reader can use it.
class IndexToRebuildTest : public BusyRetryTest
{
protected:
    void SetUp() override
    {
        // SQLite keeps the log and its index beside the database, so leftovers of an earlier run
        // must go before a new file takes the same name.
        const std::string folder = test::TempDir() + "/index to rebuild";
        fs::remove_all(folder);
        fs::create_directories(folder);
        m_path = folder + "/ledger.qvb";
        fs::copy_file(test::MakeFinanceDb("INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES (1, 'Baker');"),
                      m_path);
        // The writer stays open for the whole test; when the last connection closes, SQLite
        // normally removes the log and the index with it.
        m_writer = std::make_unique<test::WriterProcess>(m_path);
        m_writer->run("PRAGMA journal_mode=WAL; INSERT INTO PAYEE_V1 (PAYEENAME) VALUES ('Grocer');");
        m_connection.setPath(m_path);
        m_connection.Open();
        // A snapshot would not depend on the live index. A fatal failure here makes googletest
        // skip the test body.
        ASSERT_FALSE(m_connection.file()->isSnapshot());
        // A header the reader cannot trust: a writer rebuilds it at its next transaction.
        std::fstream index(m_path + "-shm", std::ios::in | std::ios::out | std::ios::binary);
        const std::string zeros(136, '\0');
        // Opening for both input and output keeps the rest of the index, where output alone would
        // cut the file to nothing. The stream's destructor flushes the zeros at the end of SetUp,
        // before the test body reads.
        index.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
    }

    void TearDown() override
    {
        // The reader closes before the writer ends, and the base class comes last to restore the
        // wait.
        m_connection.Close();
        EXPECT_EQ(m_writer->finish(), "");
        BusyRetryTest::TearDown();
    }

    // The payees counted in one attempt on a connection of the file's.
    static int CountPayees(sqlite3* db)
    {
        // The result of prepare is not looked at, since a failure leaves the pointer null and the
        // check below covers it together with a failed step. The error code is read before
        // unwinding finalises the statement.
        sqlite3_stmt* raw = nullptr;
        sqlite3_prepare_v2(db, "SELECT count(*) FROM PAYEE_V1", -1, &raw, nullptr);
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
        if (!raw || sqlite3_step(raw) != SQLITE_ROW)
            throw EDatabaseError(sqlite3_extended_errcode(db), "");
        return sqlite3_column_int(raw, 0);
    }

    std::string m_path;
    // Held by pointer because the process needs the path, which is not known until SetUp.
    std::unique_ptr<test::WriterProcess> m_writer;
    Connection m_connection;
};

TEST_F(IndexToRebuildTest, AReaderWaitsWhileTheWriterRebuildsTheIndex)
{
    const SqliteHandle reader = m_connection.file()->openConnection();
    // Attempt 1 meets the spoiled index and throws. Before attempt 2 the writer runs a read of its
    // own, which rebuilds the index, so the count then succeeds with Baker and Grocer.
    int attempts = 0;
    const int payees = RetriedWhileBusy([&] {
        // The writer rebuilds the index only once the reader has been told to wait.
        if (++attempts == 2)
            m_writer->run("SELECT count(*) FROM PAYEE_V1;");
        try {
            return CountPayees(reader.get());
        } catch (const EDatabaseError& error) {
            EXPECT_EQ(error.extendedCode(), SQLITE_READONLY_RECOVERY);
            // Rethrown unchanged, because RetriedWhileBusy decides by the exception whether to go
            // on.
            throw;
        }
    });
    EXPECT_EQ(payees, 2);
    EXPECT_EQ(attempts, 2);
}

TEST_F(IndexToRebuildTest, AStateThatOutlastsTheBusyWaitIsReportedWithItsExtendedCode)
{
    // Nobody rebuilds the index here, so the whole wait is spent; 100 ms keeps the test short.
    ReadOnlyFile::setBusyWait(std::chrono::milliseconds(100));
    Query query(m_connection);
    query.setSql("SELECT count(*) AS N FROM PAYEE_V1");
    try {
        query.Open();
        ADD_FAILURE() << "read an index that nobody rebuilt";
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(error.extendedCode(), SQLITE_READONLY_RECOVERY);
        EXPECT_EQ(error.code(), SQLITE_READONLY);
        EXPECT_STREQ(error.what(), "SQL Error: attempt to write a readonly database");
    }

    ReadOnlyFile::setBusyWait(std::chrono::milliseconds(3000));
    m_writer->run("SELECT count(*) FROM PAYEE_V1;");
    // The failed Open leaves the query usable: the same object reads both payees once the index is
    // whole.
    query.Open();
    EXPECT_EQ(query.FieldInt("N"), 2);
}

} // namespace
} // namespace quillet
