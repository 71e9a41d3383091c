/*
 * Connects the parser and formatter of saved reports to the file helpers, letting exceptions pass
 * through to the caller.
 */
#include "output/savedreportfile.h"

#include "output/savefile.h"
#include "output/smallfile.h"

namespace quillet {

SavedReport ReadSavedReport(const std::string& path)
{
    return ParseSavedReport(ReadSmallFile(path, SavedReport::FileLimit));
}

void WriteSavedReport(const std::string& path, const SavedReport& report)
{
    SaveBytes(path, SavedReportText(report));
}

} // namespace quillet
