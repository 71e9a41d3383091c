/*
 * Builds SQLite files frozen in the states a writer leaves behind, and runs the sqlite3 shell as a
 * second, live writer. The three builders take one path: a Writer fills a database in a work
 * folder beside the target, copyIn moves the wanted files over, and removeWork deletes the rest.
 * Whether the copy happens before or after the Writer closes decides the resulting state.
 * WriterProcess stands apart and follows the shell's progress through numbered marks that it
 * selects after the statements.
 */
#include "filestates.h"

#include "ampletime.h"
#include "financeschemasql.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

namespace quillet::test {

namespace fs = std::filesystem;

namespace {

class Writer
{
public:
    explicit Writer(const std::string& path)
    {
        if (sqlite3_open(path.c_str(), &m_db) != SQLITE_OK)
            throw std::runtime_error("cannot create " + path);
    }
    ~Writer() { sqlite3_close(m_db); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void exec(const std::string& sql)
    {
        char* error = nullptr;
        const int rc = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error);
        // SQLite leaves the pointer null on success, and the text has to be copied before
        // sqlite3_free releases it.
        const std::string message = error ? error : "";
        sqlite3_free(error);
        if (rc != SQLITE_OK)
            throw std::runtime_error("fixture SQL failed: " + message);
    }

private:
    sqlite3* m_db = nullptr;
};

// The files are built beside, then copied in while the writer still has them
// open, the way a crash would leave them.
std::string workPath(const std::string& folder)
{
    // For "/tmp/a" this gives "/tmp/a.work/ledger.qvb". A sibling folder keeps the working files
    // out of the folder under test.
    const fs::path work = fs::path(folder).parent_path() / (fs::path(folder).filename().string() + ".work");
    fs::create_directories(work);
    return (work / "ledger.qvb").string();
}

void copyIn(const std::string& from, const std::string& folder, std::initializer_list<const char*> suffixes)
{
    // The empty suffix stands for the database itself. SQLite finds a log or journal by the
    // database's name, so the companions must keep the same base name.
    for (const char* suffix : suffixes)
        fs::copy_file(from + suffix, folder + "/ledger.qvb" + suffix, fs::copy_options::overwrite_existing);
}

void removeWork(const std::string& path)
{
    fs::remove_all(fs::path(path).parent_path());
}

} // namespace

std::string MakeWalWithLog(const std::string& folder, const std::string& baseSql, const std::string& laterSql,
                           bool withIndex)
{
    const std::string work = workPath(folder);
    {
        Writer writer(work);
        // Without automatic checkpoints, a large laterSql cannot move its own rows from the log
        // into the main file.
        writer.exec("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;");
        writer.exec(std::string(FinanceSchemaSql) + baseSql);
        // Moves the schema and base rows into the main file and empties the log, so that the log
        // then holds laterSql alone.
        writer.exec("PRAGMA wal_checkpoint(TRUNCATE);");
        writer.exec(laterSql);
        // The copy must come before the Writer closes: closing the last connection checkpoints the
        // log and deletes it.
        if (withIndex)
            copyIn(work, folder, {"", "-wal", "-shm"});
        else
            copyIn(work, folder, {"", "-wal"});
    }
    removeWork(work);
    return folder + "/ledger.qvb";
}

std::string MakeCleanWal(const std::string& folder, const std::string& baseSql)
{
    const std::string work = workPath(folder);
    {
        Writer writer(work);
        writer.exec("PRAGMA journal_mode=WAL;");
        writer.exec(std::string(FinanceSchemaSql) + baseSql);
    }
    // Here the Writer is already closed, so its log has been folded into the main file, which
    // alone holds all rows and is still marked as WAL.
    copyIn(work, folder, {""});
    removeWork(work);
    return folder + "/ledger.qvb";
}

std::string MakeHotJournal(const std::string& folder, const std::string& baseSql,
                           const std::string& unfinishedSql)
{
    const std::string work = workPath(folder);
    {
        Writer writer(work);
        writer.exec(std::string(FinanceSchemaSql) + baseSql);
        // A one-page cache spills the changed pages into the file before the commit.
        writer.exec("PRAGMA cache_size=1; BEGIN;");
        writer.exec(unfinishedSql);
        // Inside the open transaction the journal holds the original pages while the main file
        // already has some changed ones. unfinishedSql must touch enough pages to overflow the
        // cache.
        copyIn(work, folder, {"", "-journal"});
        writer.exec("ROLLBACK;");
    }
    removeWork(work);
    return folder + "/ledger.qvb";
}

WriterProcess::WriterProcess(const std::string& path)
{
    // With -bail the shell quits at the first SQL error, so no later mark appears and run() throws
    // instead of carrying on.
    m_shell.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), QString::fromStdString(path)});
    if (!m_shell.waitForStarted(AmpleWaitMs))
        throw std::runtime_error("cannot start the sqlite3 shell");
    send(".timeout " + std::to_string(AmpleWaitMs) + "\n");
}

WriterProcess::~WriterProcess()
{
    if (m_shell.state() != QProcess::NotRunning)
        finish();
}

void WriterProcess::send(const std::string& statements)
{
    m_shell.write(QByteArray::fromStdString(statements + "\n"));
    m_shell.waitForBytesWritten(AmpleWaitMs);
}

void WriterProcess::run(const std::string& statements)
{
    // The rising number keeps an answer to earlier statements from being taken for this one.
    const std::string mark = "done " + std::to_string(++m_marks);
    send(statements + "\nSELECT '" + mark + "';");
    QByteArray out;
    // Output arrives in pieces that may split the mark, so it is gathered before searching. The
    // time limit applies to each wait, not to the whole loop.
    while (!out.contains(QByteArray::fromStdString(mark)) && m_shell.waitForReadyRead(AmpleWaitMs))
        out += m_shell.readAllStandardOutput();
    if (!out.contains(QByteArray::fromStdString(mark)))
        throw std::runtime_error("the sqlite3 shell did not answer");
}

void WriterProcess::feed(const std::string& statements)
{
    if (!m_fedMark.empty()) {
        // A wait of zero only collects what has already arrived, so feed() does not block on the
        // shell's answer.
        m_shell.waitForReadyRead(0);
        m_fedOutput += m_shell.readAllStandardOutput();
        // The new statements are dropped here, not queued.
        if (!m_fedOutput.contains(QByteArray::fromStdString(m_fedMark)))
            return;
        m_fedOutput.clear();
    }
    m_fedMark = "fed " + std::to_string(++m_marks);
    send(statements + "\nSELECT '" + m_fedMark + "';");
}

std::string WriterProcess::finish()
{
    // End of input makes the shell exit once it has worked through what it was sent.
    m_shell.closeWriteChannel();
    m_shell.waitForFinished(AmpleWaitMs);
    return m_shell.readAllStandardError().toStdString();
}

} // namespace quillet::test
