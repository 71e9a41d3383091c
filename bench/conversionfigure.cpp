// Figure 18: the whole report with every amount converted to the base currency.
#include "benchclock.h"
#include "figures.h"
#include "reporttab.h"

#include "report/reportdata.h"
#include "reportview/qvreport.h"

#include <cstdio>

namespace quillet::bench {

namespace {

constexpr double AddedShareTarget = 0.10;

// As figure 1 times the report: construction, run and first paint.
double TimeReport(Connection& connection, bool convert)
{
    const Stopwatch clock;
    ReportTab tab(connection);
    tab.selectAllAccounts();
    tab.report().data().setConvert(convert);
    tab.report().RunReport(WholeRangeStart(), WholeRangeEnd());
    tab.paint();
    return clock.seconds();
}

} // namespace

void ConversionFigure(const BenchOptions& options, Connection& connection)
{
    Samples plain, converted, added;
    for (int run = 0; run < options.runs; ++run) {
        // Each run's own share: the machine's speed drifts between runs more than within one.
        const double off = TimeReport(connection, false);
        const double on = TimeReport(connection, true);
        plain.add(off);
        converted.add(on);
        added.add(on / off - 1);
    }
    std::printf("18 that report converted to the base currency: %.3f s, unconverted %.3f s: adds %.1f %% "
                "(target <= %.0f %%%s)\n",
                converted.median(), plain.median(), 100 * added.median(), 100 * AddedShareTarget,
                added.median() <= AddedShareTarget ? "" : ", missed");
}

} // namespace quillet::bench
