#pragma once

#include "report/savedreport.h"

#include <string>

namespace quillet {

// Reads a .qvr file: only a file, up to SavedReport::FileLimit bytes, and never
// the open finance file. Throws EFileError "Cannot open file PATH: REASON." when
// it cannot be read and ESavedReportError when it is not a saved report.
SavedReport ReadSavedReport(const std::string& path);
// Writes the .qvr file through SaveFile, which says what it throws.
void WriteSavedReport(const std::string& path, const SavedReport& report);

} // namespace quillet
