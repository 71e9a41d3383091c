#pragma once

#include "budget/budgetgrid.h"
#include "output/gridpages.h"

#include <memory>
#include <vector>

namespace quillet {

// The budget grid on pages (see GridPrintout), with the Budget view's columns:
// the lines given in their order, a sub-category indented under its category,
// and the Total line on the last page of every column page.
GridPrintout BudgetPrintout(BudgetGrid grid, const std::vector<int>& lines, GridPageTexts texts);

} // namespace quillet
