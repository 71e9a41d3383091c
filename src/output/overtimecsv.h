#pragma once

#include "output/csvamounts.h"
#include "overtime/overtimegrid.h"

#include <string>

namespace quillet {

// The grid as CSV lines, each followed by CR LF, quoted as the report's export:
// a header of the line columns (Category,Sub-category or Payee, Account,
// Transaction type), one column per period (yyyy-mm, yyyy-Qn or yyyy), Total
// and Average; one line per line of the grid, sub-categories included whether
// shown or folded; a last Total line, or with a block per currency its heading
// line, its lines and its Total line. A cell without rows stays empty; amounts
// as the grid shows them (each in its currency's format), or as plain numbers.
std::string OverTimeCsv(const OverTimeGrid& grid, OverTimeFigure figure,
                        CsvAmounts amounts = CsvAmounts::AsShown);

} // namespace quillet
