#include "output/reportcsv.h"

#include "output/csv.h"
#include "report/reporttable.h"
#include "text/moneytext.h"

#include <array>
#include <string_view>

namespace quillet {

std::string ReportCsvBlock(const ReportTable& table, CsvAmounts amounts)
{
    std::string block;
    std::array<std::string_view, ReportTable::ColumnCount> cells;
    std::array<std::string, ReportTable::ColumnCount> plain;
    const int rows = table.rowCount();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < ReportTable::ColumnCount; ++column) {
            cells[column] = table.cellText(row, column);
            if (amounts != CsvAmounts::Plain)
                continue;
            if (const std::optional<Money> amount = table.amount(row, column)) {
                plain[column] = PlainMoneyText(*amount);
                cells[column] = plain[column];
            }
        }
        AppendCommaText(block, cells);
        block += "\r\n";
    }
    return block;
}

} // namespace quillet
