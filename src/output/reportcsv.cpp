#include "output/reportcsv.h"

#include "output/csv.h"
#include "report/reporttable.h"

#include <array>
#include <string_view>

namespace quillet {

std::string ReportCsvBlock(const ReportTable& table)
{
    std::string block;
    std::array<std::string_view, ReportTable::ColumnCount> cells;
    const int rows = table.rowCount();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < ReportTable::ColumnCount; ++column)
            cells[column] = table.cellText(row, column);
        AppendCommaText(block, cells);
        block += "\r\n";
    }
    return block;
}

} // namespace quillet
