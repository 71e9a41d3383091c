#include "db/readtransaction.h"

#include "db/busyretry.h"
#include "db/statementrows.h"

#include <sqlite3.h>

namespace quillet {

namespace {

void Run(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        FailWithCode(sqlite3_extended_errcode(db));
}

} // namespace

ReadTransaction::ReadTransaction(sqlite3* db) : m_db(db)
{
    Run(m_db, "BEGIN");
    try {
        // BEGIN alone reads nothing; the snapshot is taken by the first read,
        // here the header's schema version.
        RetriedWhileBusy([this] { Run(m_db, "PRAGMA schema_version"); });
    } catch (...) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

ReadTransaction::~ReadTransaction()
{
    // A transaction that only read has nothing to keep or undo.
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace quillet
