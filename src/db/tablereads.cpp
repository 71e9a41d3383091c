/*
 * Runs small reading queries and hands their rows to a callback while the statement stands on
 * them, without building a RowSet. TableColumns is such a query, collecting its names through
 * ColumnText.
 */
#include "db/tablereads.h"

#include "db/statementrows.h"

#include <sqlite3.h>

namespace quillet {

void ForEachRow(sqlite3* db, const std::string& sql, const std::function<void(sqlite3_stmt*)>& row)
{
    const Statement statement = PrepareReading(db, sql);
    int rc = sqlite3_step(statement.get());
    for (; rc == SQLITE_ROW; rc = sqlite3_step(statement.get()))
        row(statement.get());
    // The loop also ends on an error, after rows may already have been handed on.
    if (rc != SQLITE_DONE)
        FailWithCode(sqlite3_extended_errcode(db));
}

std::string ColumnText(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // Copied because SQLite's pointer does not survive the next step.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

std::set<std::string> TableColumns(sqlite3* db, std::string_view table)
{
    std::set<std::string> columns;
    ForEachRow(db, "SELECT upper(name) FROM pragma_table_info('" + std::string(table) + "')",
               [&](sqlite3_stmt* row) { columns.insert(ColumnText(row, 0)); });
    return columns;
}

} // namespace quillet
