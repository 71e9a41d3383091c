#pragma once

#include "output/csvamounts.h"

#include <string>
#include <utility>
#include <vector>

namespace quillet {

enum class ExportFileType { Csv, PlainCsv, Workbook };

// The file types an export offers, caption and pattern: CSV, the workbook, and
// all files (CSV).
std::vector<std::pair<std::string, std::string>> ExportFilters();

// The export dialog's check box that writes a CSV file's amounts as plain numbers.
inline constexpr const char* PlainNumbersOption = "Amounts as plain numbers";

// What to write for the file type chosen in the dialog, the name given and the
// plain-number option: a name ending in .xlsx is a workbook and one ending in
// .csv a CSV file whatever the type, as a file of that name would not open otherwise.
ExportFileType ExportFileTypeOf(int filterIndex, const std::string& path, bool plainNumbers);

CsvAmounts CsvAmountsOf(ExportFileType type);

} // namespace quillet
