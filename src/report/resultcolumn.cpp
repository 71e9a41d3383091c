/*
 * Finds a result column by name, turning a negative index into an exception that names the missing
 * field.
 */
#include "report/resultcolumn.h"

#include "db/rowset.h"

#include <stdexcept>
#include <string>

namespace quillet {

int ResultColumn(const RowSet& rows, std::string_view name)
{
    const int column = rows.columnIndex(name);
    if (column < 0)
        throw std::runtime_error("Field " + std::string(name) + " not found");
    return column;
}

} // namespace quillet
