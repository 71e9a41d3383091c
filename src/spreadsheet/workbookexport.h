#pragma once

#include "output/savefile.h"
#include "spreadsheet/aboutsheet.h"

#include <memory>
#include <vector>

namespace quillet {

class ReadWait;
class ReportData;
class SheetWriter;

// Writes the sheet and its About sheet as a workbook, for SaveFile. The workbook
// is written on a thread of its own while wait waits (a window keeps painting
// and lets the user stop it); when wait cancels, nothing is kept. The wait must
// outlive the writer's call.
FileWriter WorkbookWriter(std::shared_ptr<const SheetWriter> sheet, WorkbookAbout about, ReadWait& wait);
// The same for several sheets, in their order.
FileWriter WorkbookWriter(std::vector<std::shared_ptr<const SheetWriter>> sheets, WorkbookAbout about,
                          ReadWait& wait);

// The report's last result as a workbook, titled with the report's name and
// range; 'beside', when given, is the sheet of another view of the report,
// which follows the transactions.
FileWriter ReportWorkbookWriter(const ReportData& report, ReadWait& wait,
                                std::shared_ptr<const SheetWriter> beside = nullptr);

} // namespace quillet
