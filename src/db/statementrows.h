#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace quillet {

class RowSet;

struct StatementDeleter
{
    void operator()(sqlite3_stmt* statement) const;
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Prepares a statement that only reads; one that would write to the database is
// refused. Null for a text without a statement. Throws EDatabaseError.
Statement PrepareReading(sqlite3* db, const std::string& sql);

// Steps through the statement and stores every row. Throws EDatabaseError.
// rowsRead, when given, grows by the rows stored as they come, so that another
// thread can tell how far the read has got; a try that fails takes its rows back.
std::shared_ptr<RowSet> ReadRows(sqlite3_stmt* statement, std::atomic<std::size_t>* rowsRead = nullptr);

// Prepare and step report no message of their own, so the code's standard text
// is used. rc: a primary or an extended result code, kept in the error.
[[noreturn]] void FailWithCode(int rc);

} // namespace quillet
