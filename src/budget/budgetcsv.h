#pragma once

#include "output/csvamounts.h"

#include <string>

namespace quillet {

class BudgetGrid;

// The grid as CSV lines, each followed by CR LF, quoted as the report's export:
// LEVEL,CATEGORY,SUBCATEGORY, then "yyyy-mm BUDGET" and "yyyy-mm ACTUAL" for
// each month, then BUDGET,ACTUAL,DIFFERENCE over the range; one line per line
// of the grid, the Total line last. LEVEL names what a line sums ("category",
// "sub-category", "total"). A figure without an entry or rows stays empty;
// amounts as shown or as plain numbers.
std::string BudgetCsv(const BudgetGrid& grid, CsvAmounts amounts = CsvAmounts::AsShown);

} // namespace quillet
