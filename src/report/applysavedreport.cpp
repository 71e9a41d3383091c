/*
 * Sets a saved report's filter and search as one batch, which closes before the further filters
 * and order follow.
 */
#include "report/applysavedreport.h"

#include "report/reportdata.h"

namespace quillet {

void ApplySavedReport(ReportData& report, const SavedReport& saved)
{
    {
        ReportData::FilterBatch batch(report);
        report.setFilterChoice(saved.filter);
        report.setSearch(saved.search);
        batch.apply();
    }
    report.setMoreFilters(saved.more);
    report.setOrder(saved.order);
}

} // namespace quillet
