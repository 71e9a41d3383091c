#pragma once

#include <string>

namespace quillet {

class ReportTable;

// How the two amount columns are written.
enum class CsvAmounts {
    // As the table shows them: symbol, group marks and all.
    AsShown,
    // As numbers a spreadsheet reads: -1234.50.
    Plain,
};

// The whole table, header row first, as CSV lines each followed by CR LF, in
// one block: a million-row export holds the table's text once more, not twice.
std::string ReportCsvBlock(const ReportTable& table, CsvAmounts amounts = CsvAmounts::AsShown);

} // namespace quillet
