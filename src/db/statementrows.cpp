/*
 * Compiles SQL into owned statements and copies their results into a RowSet. PrepareReading and
 * ReadRows both hand a whole attempt to RetriedWhileBusy, so what is repeated is the complete
 * prepare or the complete read, not a single step. StepThrough builds a new RowSet and a new
 * RowCounter for each attempt, which keeps rows of a failed one out of the result and out of the
 * shared count.
 */
#include "db/statementrows.h"

#include "db/busyretry.h"
#include "db/dberror.h"
#include "db/realtexts.h"
#include "db/rowset.h"

#include <sqlite3.h>

#include <string_view>
#include <vector>

namespace quillet {

namespace {

Statement PrepareOnce(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr);
    // Owned before the checks, so a statement refused below is finalized when the exception
    // leaves.
    Statement statement(raw);
    if (rc != SQLITE_OK)
        FailWithCode(sqlite3_extended_errcode(db));
    // Blank or comment-only text compiles to null with SQLITE_OK and is passed on to the caller as
    // it is.
    if (statement && !sqlite3_stmt_readonly(statement.get()))
        FailWithCode(SQLITE_READONLY);
    return statement;
}

std::vector<std::string> ColumnNames(sqlite3_stmt* statement)
{
    const int columns = sqlite3_column_count(statement);
    std::vector<std::string> names;
    names.reserve(columns);
    for (int c = 0; c < columns; ++c)
        names.emplace_back(sqlite3_column_name(statement, c));
    return names;
}

// Rows stored between two additions to the shared count, so the threads of a
// parted read seldom touch its cache line.
constexpr std::size_t CountedRows = 4096;

// Adds to the shared count in steps; what it added goes again when the read fails.
class RowCounter
{
public:
    explicit RowCounter(std::atomic<std::size_t>* shared) : m_shared(shared) {}
    ~RowCounter()
    {
        // Rows still pending never reached the shared count, so just the published ones are
        // withdrawn.
        if (m_shared && !m_done)
            m_shared->fetch_sub(m_added, std::memory_order_relaxed);
    }
    RowCounter(const RowCounter&) = delete;
    RowCounter& operator=(const RowCounter&) = delete;

    void count()
    {
        // For 5000 rows, 4096 are published here and the remaining 904 by done().
        if (++m_pending == CountedRows)
            publish();
    }
    void done()
    {
        publish();
        m_done = true;
    }

private:
    void publish()
    {
        if (m_shared)
            m_shared->fetch_add(m_pending, std::memory_order_relaxed);
        m_added += m_pending;
        m_pending = 0;
    }

    std::atomic<std::size_t>* m_shared;
    std::size_t m_pending = 0;
    std::size_t m_added = 0;
    bool m_done = false;
};

std::shared_ptr<RowSet> StepThrough(sqlite3_stmt* statement, std::atomic<std::size_t>* rowsRead)
{
    auto rows = std::make_shared<RowSet>(ColumnNames(statement));
    const int columns = sqlite3_column_count(statement);
    RealTexts realTexts;
    RowCounter counter(rowsRead);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            // Asked before the text is fetched: that may convert the value, after which SQLite
            // leaves the type undefined.
            const int type = sqlite3_column_type(statement, c);
            if (type == SQLITE_NULL) {
                rows->addNull();
                continue;
            }
            if (type == SQLITE_FLOAT) {
                rows->addCell(realTexts.text(statement, c));
                continue;
            }
            // The text comes first, so that the byte count is that of its UTF-8 form.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
            rows->addCell(std::string_view(text, sqlite3_column_bytes(statement, c)));
        }
        rows->endRow();
        counter.count();
    }
    if (rc != SQLITE_DONE)
        FailWithCode(sqlite3_extended_errcode(sqlite3_db_handle(statement)));
    rows->finish();
    // Comes last, so that an exception from finish() still takes the counted rows back.
    counter.done();
    return rows;
}

} // namespace

void StatementDeleter::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

void FailWithCode(int rc)
{
    throw EDatabaseError(rc, std::string());
}

Statement PrepareReading(sqlite3* db, const std::string& sql)
{
    return RetriedWhileBusy([&] { return PrepareOnce(db, sql); });
}

std::shared_ptr<RowSet> ReadRows(sqlite3_stmt* statement, std::atomic<std::size_t>* rowsRead)
{
    if (!statement)
        return std::make_shared<RowSet>(std::vector<std::string>());
    return RetriedWhileBusy([statement, rowsRead] {
        // Goes back to the first row for every attempt; bound parameters keep their values.
        sqlite3_reset(statement);
        return StepThrough(statement, rowsRead);
    });
}

} // namespace quillet
