#pragma once

#include "cli/commandlinerun.h"

#include <string>

namespace quillet {

struct ExportSource;

// Writes the report's printed pages as a PDF file through the guarded save.
void WritePdfFile(const ExportSource& source, const std::string& path);
// Writes the report as a workbook through the guarded save.
void WriteWorkbookFile(const ExportSource& source, const std::string& path);

// What the window program lends the command line: the writers it links, and an
// application object on the screen-less platform, which gives pages their fonts
// without an X server.
LinkedOutput WindowProgramOutput();

} // namespace quillet
