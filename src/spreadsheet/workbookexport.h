#pragma once

#include "output/savefile.h"
#include "spreadsheet/aboutsheet.h"

#include <memory>

namespace quillet {

class ReadWait;
class ReportData;
class SheetWriter;

// Writes the sheet and its About sheet as a workbook, for SaveFile. The workbook
// is written on a thread of its own while wait waits (a window keeps painting
// and lets the user stop it); when wait cancels, nothing is kept. The wait must
// outlive the writer's call.
FileWriter WorkbookWriter(std::shared_ptr<const SheetWriter> sheet, WorkbookAbout about, ReadWait& wait);

// The report's last result as a workbook, titled with the report's name and range.
FileWriter ReportWorkbookWriter(const ReportData& report, ReadWait& wait);

} // namespace quillet
