#pragma once

#include "output/csvamounts.h"

#include <string>
#include <utility>
#include <vector>

namespace quillet {

enum class ExportFileType { Csv, PlainCsv, Workbook };

// The file types an export offers, caption and pattern: CSV as shown, CSV with
// plain numbers, the workbook, and all files (CSV as shown).
std::vector<std::pair<std::string, std::string>> ExportFilters();

// What to write for the file type chosen in the dialog and the name given: a
// name ending in .xlsx is a workbook and one ending in .csv a CSV file whatever
// the type, as a file of that name would not open otherwise.
ExportFileType ExportFileTypeOf(int filterIndex, const std::string& path);

CsvAmounts CsvAmountsOf(ExportFileType type);

} // namespace quillet
