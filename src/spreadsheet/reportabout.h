#pragma once

#include "spreadsheet/aboutsheet.h"

#include <string>

namespace quillet {

class ReportData;

// What a file of the report's last result says of where it comes from, made
// now by the running program, under the given title.
WorkbookAbout AboutReport(const ReportData& report, std::string title);

} // namespace quillet
