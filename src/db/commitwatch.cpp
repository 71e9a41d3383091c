/*
 * Compares two readings of SQLite's data_version, both taken on the watch's own connection, since
 * values from different connections cannot be compared.
 */
#include "db/commitwatch.h"

#include "db/busyretry.h"
#include "db/statementrows.h"

#include <sqlite3.h>

namespace quillet {

// m_db is declared before m_version, so the connection exists when version() first runs.
CommitWatch::CommitWatch(const ReadOnlyFile& file) : m_db(file.openConnection()), m_version(version()) {}

bool CommitWatch::unchanged() const
{
    return version() == m_version;
}

std::int64_t CommitWatch::version() const
{
    return RetriedWhileBusy([this] {
        const Statement statement = PrepareReading(m_db.get(), "PRAGMA data_version");
        if (sqlite3_step(statement.get()) != SQLITE_ROW)
            FailWithCode(sqlite3_extended_errcode(m_db.get()));
        return static_cast<std::int64_t>(sqlite3_column_int64(statement.get(), 0));
    });
}

} // namespace quillet
