#pragma once

#include "output/csvamounts.h"
#include "ui/dialogs.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quillet {

class ReportData;
class SheetWriter;

// What a view of a report writes for each file type of its export.
struct ViewExport
{
    // The workbook's title.
    std::string title;
    std::function<std::shared_ptr<const SheetWriter>()> sheet;
    std::function<std::string(CsvAmounts amounts)> csv;
};

// Asks for a file and writes the view as CSV, or as a workbook of its sheet and
// the report's About sheet, as the dialog's file type, name and plain-number
// choice say (see ExportFileTypeOf); the choice is remembered in the request.
// Gives the path of the file saved, none when nothing was.
std::optional<std::string> SaveViewExport(FileDialogRequest& request, const ReportData& report,
                                          const ViewExport& view);

} // namespace quillet
