#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace quillet {

// Steps through a reading statement, handing each row on. Throws EDatabaseError.
void ForEachRow(sqlite3* db, const std::string& sql, const std::function<void(sqlite3_stmt*)>& row);
// A column of the row as text; NULL gives "".
std::string ColumnText(sqlite3_stmt* statement, int column);
// The upper-case names of a table's columns; none when there is no such table.
std::set<std::string> TableColumns(sqlite3* db, std::string_view table);

} // namespace quillet
