#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace quillet {

class Connection;
class RowSet;

// Every row of a small table statement; a database failure passes out.
std::shared_ptr<const RowSet> ReadAll(Connection& connection, const char* sql);
// A cell by column name; empty where the table has no such column.
std::string_view Cell(const RowSet& rows, std::size_t row, std::string_view column);
// An id as stored; 0 for a text that is no number.
std::int64_t IntegerOf(std::string_view text);

} // namespace quillet
