#pragma once

#include "spreadsheet/aboutsheet.h"

#include <atomic>
#include <vector>

class QIODevice;

namespace quillet {

class SheetWriter;

// Writes the sheets, then the sheet "About", as one workbook (.xlsx) into the
// device, with the title, the subject (accounts, filter, search) and the creator
// among its properties. Returns false, having written nothing, when stop was set
// meanwhile. Throws EFileError when the workbook cannot be made, with the
// library's text where it has one, and what a sheet writer throws.
bool WriteWorkbook(const std::vector<const SheetWriter*>& sheets, const WorkbookAbout& about,
                   QIODevice& device, const std::atomic<bool>& stop);

} // namespace quillet
