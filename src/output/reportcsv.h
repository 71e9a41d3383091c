#pragma once

#include "output/csvamounts.h"

#include <string>

namespace quillet {

class ReportTable;

// The whole table, header row first, as CSV lines each followed by CR LF, in
// one block: a million-row export holds the table's text once more, not twice.
std::string ReportCsvBlock(const ReportTable& table, CsvAmounts amounts = CsvAmounts::AsShown);

} // namespace quillet
