#pragma once

#include "output/savefile.h"
#include "spreadsheet/aboutsheet.h"

#include <memory>
#include <string>
#include <vector>

namespace quillet {

class SheetWriter;
class SummaryTree;
class TQVReport;

// Writes the sheet and its About sheet as a workbook, for SaveFile. A large
// workbook takes a while: it is written on a thread of its own while the window
// keeps painting under the busy pointer and holds back the user's input; Escape
// stops it, and then nothing is kept.
FileWriter WorkbookWriter(std::shared_ptr<const SheetWriter> sheet, WorkbookAbout about);

// The report's table as a workbook, titled with the report's name and range.
FileWriter ReportWorkbookWriter(const TQVReport& report);

// The report's summary as a workbook: the nodes in the given order, as SummarySheetOf takes them.
FileWriter SummaryWorkbookWriter(const TQVReport& report, const SummaryTree& tree,
                                 const std::vector<int>& order, std::string title);

} // namespace quillet
