/*
 * Builds the CSV text in one pass over the grid: a header from the label and value column names,
 * then a line for each entry of everyLine(), its label cells before its figures.
 */
#include "output/overtimecsv.h"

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

    for (const int line : grid.everyLine()) {
        cells = grid.labelCells(line);
        for (int column = 0; column < grid.valueColumnCount(); ++column) {
            const std::optional<Money> value = grid.value(line, column, figure);
            // A missing value still takes an empty cell, so the columns after it stay in place; a
            // zero amount is a value and is written.
            if (!value)
                cells.emplace_back();
            else
                cells.push_back(amounts == CsvAmounts::Plain ? PlainMoneyText(grid.format(line), *value)
                                                             : grid.amountText(line, *value));
        }
        AppendCsvLine(block, cells);
    }
    return block;
}

} // namespace quillet
