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

// The file types a CSV export offers, caption and pattern.
std::vector<std::pair<std::string, std::string>> CsvExportFilters();
// The export dialog's check box that chooses CsvAmounts::Plain.
inline constexpr const char* PlainNumbersOption = "Amounts as plain numbers";
inline CsvAmounts CsvAmountsOf(bool plainNumbers)
{
    return plainNumbers ? CsvAmounts::Plain : CsvAmounts::AsShown;
}

} // namespace quillet
