#pragma once

#include "text/money.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillet {

class BudgetGrid;
struct BudgetFigures;

// A column of figures as the Budget view and its sheet show them: each month's
// budget, actual and difference, then the range's, then the share of the
// range's budget used.
struct BudgetColumn
{
    enum class Figure { Budget, Actual, Difference, Used };

    // Empty for the whole range.
    std::optional<int> month;
    Figure figure = Figure::Budget;
};

std::vector<BudgetColumn> BudgetColumns(const BudgetGrid& grid);
// "2024-03 Budget", "Actual", "% used".
std::string BudgetColumnTitle(const BudgetGrid& grid, const BudgetColumn& column);
// The figures a column reads of a line.
BudgetFigures BudgetColumnFigures(const BudgetGrid& grid, int line, const BudgetColumn& column);
// A money figure of the line; empty for the share used and where nothing counts.
std::optional<Money> BudgetColumnAmount(const BudgetGrid& grid, int line, const BudgetColumn& column);
// "80.0%" for the share used; empty elsewhere and without a budget.
std::string BudgetUsedText(const BudgetGrid& grid, int line, const BudgetColumn& column);
// The share used as tenths of a percent; empty elsewhere and without a budget.
std::optional<std::int64_t> BudgetColumnUsed(const BudgetGrid& grid, int line, const BudgetColumn& column);

} // namespace quillet
