#include "output/savedreportfile.h"

#include "output/protectedfiles.h"
#include "output/savefile.h"
#include "output/smallfile.h"

namespace quillet {

SavedReport ReadSavedReport(const std::string& path)
{
    const std::string cannotOpen = "Cannot open file " + path + ": ";
    // Opened and closed here, the finance file would lose the locks the program's connections hold on it.
    const ProtectedFiles databases{FileProtection::all().databases, {}};
    if (const std::optional<FileLocation> place = Locate(path); place && databases.contain(*place))
        throw EFileError(cannotOpen + "it belongs to the open finance file.");
    try {
        return ParseSavedReport(ReadSmallFile(path, SavedReport::FileLimit));
    } catch (const ESmallFileError& failure) {
        throw EFileError(cannotOpen + failure.reason() + ".");
    }
}

void WriteSavedReport(const std::string& path, const SavedReport& report)
{
    SaveBytes(path, SavedReportText(report));
}

} // namespace quillet
