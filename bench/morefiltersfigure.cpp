// Figure 14: the filters beyond the filter panel's, each turned on and off on
// the whole report as the window of more filters does, with the repaint.
#include "benchclock.h"
#include "figures.h"
#include "reporttab.h"

#include "db/query.h"
#include "report/morefilters.h"
#include "report/reportcolumns.h"
#include "reportview/qvreport.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace quillet::bench {

namespace {

constexpr double ChangeSecondsTarget = 0.1;

} // namespace

// Each filter is applied alone to the whole report and then cleared, so every "on" time starts
// from the unfiltered rows and every "off" time brings them back.
void MoreFiltersFigure(const BenchOptions& options, Connection& connection)
{
    ReportTab tab(connection);
    tab.selectAllAccounts();
    TQVReport& report = tab.report();
    report.RunReport(WholeRangeStart(), WholeRangeEnd());
    tab.paint();
    const RowSet& rows = *report.data().DataSet().rows();
    const ReportColumns columns(rows);
    const std::vector<std::string> payees = PayeesOf(rows, columns);
    const std::vector<std::string> tags = TagsOf(rows, columns);

    struct Change
    {
        const char* name;
        MoreFilters filters;
    };
    // The payee is the first that PayeesOf returns, with a check because front() on an empty
    // vector is undefined. Amounts count in ten-thousandths, so 100 becomes 1,000,000.
    std::vector<Change> changes = {
        {"a payee", {.payees = {payees.empty() ? std::string() : payees.front()}}},
        {"amounts of 100 or more", {.minAmount = 100 * 10'000}},
        {"no inner transfers", {.noInnerTransfers = true}},
    };
    // Without tags in the report this case is left out, and the printed line shows three changes.
    if (!tags.empty())
        changes.push_back({"a tag", {.tags = {tags.front()}}});
    double worst = 0;
    std::string figures;
    for (const Change& change : changes) {
        Samples on;
        Samples off;
        for (int run = 0; run < options.runs; ++run) {
            Stopwatch clock;
            report.data().setMoreFilters(change.filters);
            tab.paint();
            on.add(clock.seconds());
            // Restarts the clock so that the clearing and its repaint are timed apart from the
            // applying.
            clock = Stopwatch();
            report.data().setMoreFilters({});
            tab.paint();
            off.add(clock.seconds());
        }
        // The verdict rests on the slowest median of either direction, so one slow filter is
        // enough to miss the target.
        worst = std::max({worst, on.median(), off.median()});
        // to_string gives six decimals and five characters are kept: 0.012345 is shown as 0.012.
        figures += std::string(figures.empty() ? "" : ", ") + change.name + " " + std::to_string(on.median()).substr(0, 5) +
                   " s on, " + std::to_string(off.median()).substr(0, 5) + " s off";
    }
    std::printf("14 more filters on that report (%zu payees, %zu tags): %s (target <= %.1f s each, %s) [median of %d]\n",
                payees.size(), tags.size(), figures.c_str(), ChangeSecondsTarget,
                Verdict(worst <= ChangeSecondsTarget), options.runs);
}

} // namespace quillet::bench
