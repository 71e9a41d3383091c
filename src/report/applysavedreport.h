#pragma once

#include "report/savedreport.h"

namespace quillet {

class ReportData;

// Sets on a report that has just run from the saved report's accounts and
// dates what the run dropped: the saved filter (a nested category named as
// InTreeTerms reads it) and search in one fill, then the more filters and the
// order. The window and the command line make a saved report through this.
void ApplySavedReport(ReportData& report, const SavedReport& saved);

} // namespace quillet
