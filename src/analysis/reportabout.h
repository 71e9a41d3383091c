#pragma once

#include "spreadsheet/aboutsheet.h"

#include <string>
#include <vector>

namespace quillet {

class TQVReport;

// The names of the report's selected accounts, in the report's order.
std::vector<std::string> SelectedAccountNames(const TQVReport& report);

// What a file of the report says of where it comes from, made now, under the given title.
WorkbookAbout AboutReport(const TQVReport& report, std::string title);

} // namespace quillet
