#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quillet {

// How the amount columns of an export are written.
enum class CsvAmounts {
    // As the table shows them: symbol, group marks and all.
    AsShown,
    // As numbers a spreadsheet reads: -1234.50.
    Plain,
};

// The file types a CSV export offers, caption and pattern; the second writes plain numbers.
std::vector<std::pair<std::string, std::string>> CsvExportFilters();
CsvAmounts CsvAmountsOfFilter(int filterIndex);

} // namespace quillet
