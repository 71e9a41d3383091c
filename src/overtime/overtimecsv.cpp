/*
 * Writes a grid of sums as CSV text, row after row into one block. The header settles how many
 * label cells stand before the amounts, and each later row starts from that many empty labels, so
 * that all rows have the same columns. The overload for a report's result builds the grid first
 * and hands it on.
 */
#include "overtime/overtimecsv.h"

#include "output/csv.h"
#include "text/moneytext.h"

#include <string_view>
#include <vector>

namespace quillet {

std::string OverTimeCsv(const OverTimeGrid& grid, OverTimeFigure figure, CsvAmounts amounts)
{
    const bool categories = grid.rows() == OverTimeRows::Category;
    std::vector<std::string> cells;
    if (categories)
        cells = {"Category", "Sub-category"};
    else
        cells = {OverTimeRowsName(grid.rows())};
    const std::size_t labels = cells.size();
    for (int period = 0; period < grid.periodCount(); ++period)
        cells.push_back(grid.periodName(period));
    cells.emplace_back("Total");
    cells.emplace_back("Average");
    std::string block;
    AppendCsvLine(block, cells);

    const auto money = [&](std::optional<Money> value) {
        if (!value)
            return std::string();
        return amounts == CsvAmounts::Plain ? PlainMoneyText(*value) : MoneyText(*value);
    };
    const auto appendLine = [&](int line) {
        // Drops the cells of the row before and leaves the sub-category blank for a top line. The
        // second label exists only for categories, the one kind of grid whose lines have parents.
        cells.assign(labels, std::string());
        // Tested before grid.line() is called, since TotalLine is -1 and no index.
        if (line == OverTimeGrid::TotalLine) {
            cells.front() = "Total";
        } else if (const int parent = grid.line(line).parent; parent >= 0) {
            cells[0] = grid.lineText(parent);
            cells[1] = grid.lineText(line);
        } else {
            cells[0] = grid.lineText(line);
        }
        for (int period = 0; period < grid.periodCount(); ++period)
            cells.push_back(money(grid.cell(line, period, figure)));
        cells.push_back(money(grid.lineTotal(line, figure)));
        cells.push_back(money(grid.lineAverage(line, figure)));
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
