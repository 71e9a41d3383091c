/*
 * Small helpers for reading a whole table into memory and picking cells from it by column name,
 * where a missing column or an unreadable number gives an empty or zero value instead of an error.
 */
#include "report/tablecells.h"

#include "db/query.h"
#include "db/rowset.h"

#include <stdexcept>
#include <string>

namespace quillet {

std::shared_ptr<const RowSet> ReadAll(Connection& connection, const char* sql)
{
    Query query(connection);
    query.setParamCheck(false);
    query.setSql(sql);
    query.Open();
    return query.rows();
}

std::string_view Cell(const RowSet& rows, std::size_t row, std::string_view column)
{
    const int index = rows.columnIndex(column);
    return index < 0 ? std::string_view() : rows.text(row, index);
}

std::int64_t IntegerOf(std::string_view text)
{
    try {
        // Throws both for a text with no leading number and for one beyond 64 bits; each reads as
        // 0.
        return std::stoll(std::string(text));
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace quillet
