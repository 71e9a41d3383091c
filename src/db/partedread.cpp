/*
 * Runs a set of statements from a background thread, with one worker thread per part, and keeps
 * their rows until take joins them. The constructor starts run, which repeats readTogether while a
 * try turns out stale and falls back to readAllInOne when the tries are used up. Workers report
 * through markSettled, so the coordinating thread can check the watch while they are still
 * reading. They stop through SQLite's progress handler, which polls the cancel and stale flags.
 * Rows and failures have one slot per part and are read without a lock, but only once the threads
 * that write them are joined.
 */
#include "db/partedread.h"

#include "db/busyretry.h"
#include "db/commitwatch.h"
#include "db/dberror.h"
#include "db/freedmemory.h"
#include "db/readonlyopen.h"
#include "db/readtransaction.h"
#include "db/rowset.h"
#include "db/statementrows.h"

#include <sqlite3.h>

#include <optional>

namespace quillet {

namespace {

// Virtual machine steps between two looks at the cancel flag.
constexpr int CancelCheckSteps = 1000;

bool IsPassingFailure(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const EDatabaseError& error) {
        // The extended code is needed here: code() keeps only the low byte, which would turn
        // SQLITE_READONLY_RECOVERY, 264, into plain SQLITE_READONLY, 8.
        return IsPassingState(error.extendedCode());
    } catch (...) {
        return false;
    }
}

Statement PreparePart(sqlite3* db, const std::string& sql, const ReadPart& part)
{
    Statement statement = PrepareReading(db, sql);
    for (const auto& [name, value] : part.textParams) {
        // The name must carry its prefix character, as in ":name". A name the statement lacks
        // gives index 0 and is skipped, so a count statement may use fewer parameters than the
        // part's own.
        const int param = sqlite3_bind_parameter_index(statement.get(), name.c_str());
        if (param > 0)
            sqlite3_bind_text(statement.get(), param, value.data(), static_cast<int>(value.size()),
                              SQLITE_TRANSIENT);
    }
    return statement;
}

} // namespace

std::int64_t ReadPartCount(sqlite3* db, const std::string& countSql, const ReadPart& part)
{
    if (countSql.empty())
        return 0;
    const Statement statement = PreparePart(db, countSql, part);
    const int rc = sqlite3_step(statement.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        FailWithCode(sqlite3_extended_errcode(db));
    // A statement that ends without a row counts as 0, as does a NULL result.
    return rc == SQLITE_ROW ? sqlite3_column_int64(statement.get(), 0) : 0;
}

std::shared_ptr<RowSet> ReadPartRows(sqlite3* db, const ReadPart& part, std::atomic<std::size_t>* rowsRead)
{
    // The temporary statement lives until the full expression ends, so it is finalized only after
    // ReadRows has returned.
    return ReadRows(PreparePart(db, part.sql, part).get(), rowsRead);
}

PartedRead::PartedRead(std::shared_ptr<const ReadOnlyFile> file, std::vector<ReadPart> parts,
                       std::function<void()> finished, std::vector<std::string> counts)
    : m_file(std::move(file)), m_parts(std::move(parts)), m_counts(std::move(counts)),
      m_finished(std::move(finished))
{
    // Parts without a count statement get an empty one, which ReadPartCount answers with 0;
    // readPart can then index m_counts freely.
    m_counts.resize(m_parts.size());
    m_thread = std::thread([this] { run(); });
}

PartedRead::~PartedRead()
{
    cancel();
    if (m_thread.joinable())
        m_thread.join();
}

void PartedRead::cancel()
{
    m_cancelled = true;
}

int PartedRead::stopRequested(void* read)
{
    const auto* self = static_cast<const PartedRead*>(read);
    // A nonzero result makes SQLite interrupt the running statement, which reaches readPart as a
    // failure.
    return self->m_cancelled || self->m_stale ? 1 : 0;
}

void PartedRead::run()
{
    bool together = false;
    while (!together && m_tries < SameStateTries && !m_cancelled) {
        ++m_tries;
        together = readTogether();
    }
    if (!together && !m_cancelled) {
        ++m_tries;
        readAllInOne();
    }
    // The parts' threads have ended; what their connections and lookups freed
    // stays in their arenas otherwise, about a tenth of the report's memory.
    GiveBackFreedMemory();
    {
        const std::lock_guard lock(m_mutex);
        m_ended = true;
    }
    m_changed.notify_all();
    // Called on the read's own thread, so the callback must not call take or destroy the read:
    // either would have the thread join itself.
    if (m_finished)
        m_finished();
}

bool PartedRead::readTogether()
{
    const std::size_t count = m_parts.size();
    // Clears what a stale try left behind, including the failures of parts that were interrupted.
    // m_everSettled is not reset, since waitUntilStarted counts on it never falling.
    m_rows.assign(count, nullptr);
    m_failures.assign(count, nullptr);
    m_stale = false;
    m_rowsRead = 0;
    m_counted = 0;
    {
        const std::lock_guard lock(m_mutex);
        m_started = 0;
        m_settled = 0;
    }
    // One part reads one state by itself.
    std::optional<CommitWatch> watch;
    if (count > 1) {
        try {
            // The watch must exist before the first worker starts, or a commit between two
            // transactions could go unnoticed.
            watch.emplace(*m_file);
        } catch (...) {
            m_failures.front() = std::current_exception();
            // True means that the try is final, not that it succeeded: run stops trying and take
            // throws the stored failure.
            return true;
        }
    }
    std::vector<std::thread> threads;
    threads.reserve(count);
    try {
        for (std::size_t i = 0; i < count; ++i)
            threads.emplace_back([this, i] { readPart(i); });
    } catch (...) {
        // No thread to be had: the parts that run stop, and the read fails.
        m_stale = true;
        for (std::thread& thread : threads)
            thread.join();
        m_failures.front() = std::current_exception();
        return true;
    }
    if (watch) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_settled == count; });
        // With three parts of which one failed to begin, m_settled is 3 and m_started 2. The watch
        // is then not asked, and the failures are judged after the join.
        const bool allStarted = m_started == count;
        lock.unlock();
        try {
            if (allStarted && !watch->unchanged())
                m_stale = true;
        } catch (...) {
            // Whether the parts read one state cannot be told: they are read again.
            m_stale = true;
        }
    }
    for (std::thread& thread : threads)
        thread.join();
    // A part that could not begin within the busy wait while others did met the
    // lock of a writer (rollback mode) that waited for those others to end.
    if (m_started > 0 && m_started < count)
        for (const std::exception_ptr& failure : m_failures)
            if (failure && IsPassingFailure(failure))
                m_stale = true;
    // A stale try is repeated unless the read was cancelled, when its rows are not wanted anyway.
    return !m_stale || m_cancelled;
}

void PartedRead::readPart(std::size_t index)
{
    // Records whether the part was already reported, so that it settles exactly once whether it
    // begins or fails. A part that never settled would leave readTogether waiting forever.
    bool started = false;
    try {
        const SqliteHandle db = m_file->openConnection();
        sqlite3_progress_handler(db.get(), CancelCheckSteps, stopRequested, this);
        // Declared after the connection, so the transaction is destroyed first, while its
        // connection is still open.
        const ReadTransaction transaction(db.get());
        started = true;
        markSettled(true);
        m_rows[index] = ReadPartRows(db.get(), m_parts[index], &m_rowsRead);
        m_counted += ReadPartCount(db.get(), m_counts[index], m_parts[index]);
    } catch (...) {
        m_failures[index] = std::current_exception();
        if (!started)
            markSettled(false);
    }
}

void PartedRead::readAllInOne()
{
    m_rows.assign(m_parts.size(), nullptr);
    m_failures.assign(m_parts.size(), nullptr);
    // Must be cleared before reading: left set by the last try, it would make the progress handler
    // interrupt this read too.
    m_stale = false;
    m_rowsRead = 0;
    m_counted = 0;
    try {
        const SqliteHandle db = m_file->openConnection();
        sqlite3_progress_handler(db.get(), CancelCheckSteps, stopRequested, this);
        const ReadTransaction transaction(db.get());
        for (std::size_t i = 0; i < m_parts.size(); ++i) {
            m_rows[i] = ReadPartRows(db.get(), m_parts[i], &m_rowsRead);
            m_counted += ReadPartCount(db.get(), m_counts[i], m_parts[i]);
        }
    } catch (...) {
        m_failures.front() = std::current_exception();
    }
}

void PartedRead::markSettled(bool started)
{
    {
        const std::lock_guard lock(m_mutex);
        ++m_settled;
        ++m_everSettled;
        if (started)
            ++m_started;
    }
    m_changed.notify_all();
}

void PartedRead::waitUntilStarted()
{
    std::unique_lock lock(m_mutex);
    // A new try begins only after all parts of the one before have settled, so the total reaches
    // the part count just when the first try has settled. m_ended covers a read that ends without
    // starting all its threads.
    m_changed.wait(lock, [this] { return m_ended || m_everSettled >= m_parts.size(); });
}

std::shared_ptr<RowSet> PartedRead::take()
{
    if (m_thread.joinable())
        m_thread.join();
    // Checked before the failures, because cancelling itself makes parts fail with an interrupt.
    if (m_cancelled)
        return nullptr;
    for (const std::exception_ptr& failure : m_failures)
        if (failure)
            std::rethrow_exception(failure);
    // The first part's row set is itself extended, so take is to be called once; a second call
    // would append the other parts again.
    std::shared_ptr<RowSet> rows = m_rows.front();
    for (std::size_t i = 1; i < m_rows.size(); ++i)
        rows->append(*m_rows[i]);
    return rows;
}

} // namespace quillet
