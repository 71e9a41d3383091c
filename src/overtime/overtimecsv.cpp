/*
 * Writes an over-time grid as CSV text: a line of column names, then the grid's lines in order,
 * then a total line, each added to one block by AppendCsvLine. The overload for a report result
 * builds the grid first.
 */
#include "overtime/overtimecsv.h"

#include "output/csv.h"
#include "text/moneytext.h"

#include <string_view>
#include <vector>

namespace quillet {

std::string OverTimeCsv(const OverTimeGrid& grid, OverTimeFigure figure, CsvAmounts amounts)
{
    std::vector<std::string> cells = grid.labelColumnNames();
    for (int column = 0; column < grid.valueColumnCount(); ++column)
        cells.push_back(grid.valueColumnName(column));
    std::string block;
    AppendCsvLine(block, cells);

    const auto money = [&](std::optional<Money> value) {
        // A missing figure becomes an empty cell, so that it differs from a zero.
        if (!value)
            return std::string();
        return amounts == CsvAmounts::Plain ? PlainMoneyText(*value) : MoneyText(*value);
    };
    const auto appendLine = [&](int line) {
        // The label cells come first, under the columns that labelColumnNames gave.
        cells = grid.labelCells(line);
        for (int column = 0; column < grid.valueColumnCount(); ++column)
            cells.push_back(money(grid.value(line, column, figure)));
        AppendCsvLine(block, cells);
    };
    for (int line = 0; line < grid.lineCount(); ++line)
        appendLine(line);
    appendLine(OverTimeGrid::TotalLine);
    return block;
}

std::string OverTimeCsv(const ReportResult& result, const OverTimeOptions& options, CsvAmounts amounts)
{
    return OverTimeCsv(BuildOverTime(result, options.rows, options.period), options.figure, amounts);
}

} // namespace quillet
