/*
 * Turns a budget grid into one block of CSV text: a header line, then a line for each grid line in
 * display order. The header and the rows fill their cells with separate loops over the same
 * months, so a change to the columns must be made in both or the figures slip under the wrong
 * titles.
 */
#include "budget/budgetcsv.h"

#include "budget/budgetgrid.h"
#include "output/csv.h"
#include "text/moneytext.h"

#include <vector>

namespace quillet {

std::string BudgetCsv(const BudgetGrid& grid, CsvAmounts amounts)
{
    std::vector<std::string> cells{"LEVEL", "CATEGORY", "SUBCATEGORY"};
    for (int month = 0; month < grid.monthCount(); ++month) {
        cells.push_back(grid.monthName(month) + " BUDGET");
        cells.push_back(grid.monthName(month) + " ACTUAL");
    }
    for (const char* title : {"BUDGET", "ACTUAL", "DIFFERENCE"})
        cells.emplace_back(title);
    std::string block;
    AppendCsvLine(block, cells);

    const auto text = [&](const std::optional<Money>& amount) {
        if (!amount)
            return std::string();
        return amounts == CsvAmounts::Plain ? PlainMoneyText(*amount) : MoneyText(*amount);
    };
    for (const int line : grid.everyLine()) {
        const auto [category, subCategory] = grid.labelCells(line);
        cells = {grid.levelName(line), category, subCategory};
        for (int month = 0; month < grid.monthCount(); ++month) {
            // A month gives two cells and only the range has a difference, so a line holds 3 + 2 *
            // months + 3 cells: 12 for three months.
            const BudgetFigures figures = grid.figures(line, month);
            cells.push_back(text(figures.budget));
            cells.push_back(text(figures.actual));
        }
        const BudgetFigures range = grid.rangeFigures(line);
        cells.push_back(text(range.budget));
        cells.push_back(text(range.actual));
        cells.push_back(text(range.difference()));
        AppendCsvLine(block, cells);
    }
    return block;
}

} // namespace quillet
