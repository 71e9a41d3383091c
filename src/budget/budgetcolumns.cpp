/*
 * Describes the columns of a budget grid and gives the title, amount or percentage for each. A
 * column is a figure plus an optional month, and one without a month stands for the whole range.
 * BudgetColumnFigures makes that choice between month and range for both amounts and percentages.
 * The share used is kept apart from the money figures, so a caller gets a value from at most one
 * of BudgetColumnAmount and BudgetColumnUsed.
 */
#include "budget/budgetcolumns.h"

#include "budget/budgetgrid.h"

namespace quillet {

std::vector<BudgetColumn> BudgetColumns(const BudgetGrid& grid)
{
    using Figure = BudgetColumn::Figure;
    std::vector<BudgetColumn> columns;
    // Three columns for each month and four for the range: a grid of 12 months has 3 × 12 + 4 =
    // 40. The share used appears for the range alone.
    for (int month = 0; month < grid.monthCount(); ++month)
        for (const Figure figure : {Figure::Budget, Figure::Actual, Figure::Difference})
            columns.push_back({month, figure});
    for (const Figure figure : {Figure::Budget, Figure::Actual, Figure::Difference, Figure::Used})
        columns.push_back({std::nullopt, figure});
    return columns;
}

std::string BudgetColumnTitle(const BudgetGrid& grid, const BudgetColumn& column)
{
    std::string title;
    switch (column.figure) {
    case BudgetColumn::Figure::Budget:
        title = "Budget";
        break;
    case BudgetColumn::Figure::Actual:
        title = "Actual";
        break;
    case BudgetColumn::Figure::Difference:
        title = "Difference";
        break;
    case BudgetColumn::Figure::Used:
        title = "% used";
        break;
    }
    // A range column has the bare title, a month's column the month's name before it.
    return column.month ? grid.monthName(*column.month) + " " + title : title;
}

BudgetFigures BudgetColumnFigures(const BudgetGrid& grid, int line, const BudgetColumn& column)
{
    return column.month ? grid.figures(line, *column.month) : grid.rangeFigures(line);
}

std::optional<Money> BudgetColumnAmount(const BudgetGrid& grid, int line, const BudgetColumn& column)
{
    const BudgetFigures figures = BudgetColumnFigures(grid, line, column);
    switch (column.figure) {
    case BudgetColumn::Figure::Budget:
        return figures.budget;
    case BudgetColumn::Figure::Actual:
        return figures.actual;
    case BudgetColumn::Figure::Difference:
        return figures.difference();
    case BudgetColumn::Figure::Used:
        // A percentage is no amount of money; BudgetColumnUsed gives it.
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::int64_t> BudgetColumnUsed(const BudgetGrid& grid, int line, const BudgetColumn& column)
{
    if (column.figure != BudgetColumn::Figure::Used)
        return std::nullopt;
    return BudgetColumnFigures(grid, line, column).usedTenths();
}

std::string BudgetUsedText(const BudgetGrid& grid, int line, const BudgetColumn& column)
{
    const std::optional<std::int64_t> tenths = BudgetColumnUsed(grid, line, column);
    // Empty both for a column of another figure and where usedTenths has no value.
    if (!tenths)
        return {};
    // The sign is written separately because whole-number division would lose it for small values:
    // -5 tenths gives "-0.5%", and 1254 gives "125.4%".
    const std::int64_t magnitude = *tenths < 0 ? -*tenths : *tenths;
    return (*tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10) +
           "%";
}

} // namespace quillet
