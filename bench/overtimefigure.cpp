// Figure 13: the over-time grid of the whole report, a change of its lines,
// periods or figure, and a drill-down into one of its cells.
#include "benchclock.h"
#include "figures.h"

#include "analysis/overtimemodel.h"
#include "overtime/overtimegrid.h"
#include "reportview/qvreport.h"

#include <cstdio>

namespace quillet::bench {

namespace {

// Limit for building the grid by category and month; the changes and the drill-down are held to
// the shorter one below.
constexpr double GridSecondsTarget = 0.3;
constexpr double ChangeSecondsTarget = 0.1;

// The first cell of the grid with a figure: a category's first month with rows.
std::optional<RowNarrowing> FirstCell(const OverTimeGrid& grid)
{
    // Only row 0 is searched, from period 0 up; no periods, or no Net figure in that row, gives
    // nullopt.
    for (int period = 0; period < grid.periodCount(); ++period)
        if (grid.cell(0, period, OverTimeFigure::Net))
            return grid.narrowing(0, period, OverTimeFigure::Net);
    return std::nullopt;
}

} // namespace

// Times each step on one shared model, so a step starts from the grid the step before it left. The
// function has the same name as a type, but a lookup before :: skips functions, so
// OverTimeFigure::Net still finds the type.
void OverTimeFigure(const BenchOptions& options, TQVReport& report)
{
    const auto timed = [](const auto& work) {
        const Stopwatch clock;
        work();
        return clock.seconds();
    };
    Samples grid, byPayee, byQuarter, figure, drill, back;
    OverTimeModel model;
    for (int run = 0; run < options.runs; ++run) {
        grid.add(timed([&] {
            model.setGrid(BuildOverTime(*report.result(), OverTimeRows::Category, OverTimePeriod::Month));
        }));
        byPayee.add(timed([&] {
            model.setGrid(BuildOverTime(*report.result(), OverTimeRows::Payee, OverTimePeriod::Month));
        }));
        byQuarter.add(timed([&] {
            model.setGrid(BuildOverTime(*report.result(), OverTimeRows::Category, OverTimePeriod::Quarter));
        }));
        // Alternates so that a run asks for another figure than the run before: run 0 takes
        // MoneyOut, run 1 Net. A single run times MoneyOut alone.
        figure.add(timed([&] { model.setFigure(run % 2 ? OverTimeFigure::Net : OverTimeFigure::MoneyOut); }));
        // The model holds the grid by quarter since the last setGrid, so the period drilled into
        // is a quarter.
        const std::optional<RowNarrowing> cell = FirstCell(model.grid());
        drill.add(timed([&] { report.setNarrowing(cell); }));
        // Lifts the narrowing, so the next run starts from the full report again.
        back.add(timed([&] { report.setNarrowing(std::nullopt); }));
    }
    // The slowest kind of change decides the verdict: medians of 0.04, 0.02 and 0.08 s give 0.08,
    // within the 0.1 s target.
    const double change = std::max({byPayee.median(), byQuarter.median(), figure.median()});
    std::printf("13 over time of that report: categories by month %.3f s (target <= %.1f s, %s); a change to "
                "payees %.3f s, to quarters %.3f s, of figure %.3f s (target <= %.1f s, %s); drill-down into "
                "a cell %.3f s, back to every row %.3f s (target <= %.1f s, %s) [median of %zu]\n",
                grid.median(), GridSecondsTarget, Verdict(grid.median() <= GridSecondsTarget),
                byPayee.median(), byQuarter.median(), figure.median(), ChangeSecondsTarget,
                Verdict(change <= ChangeSecondsTarget), drill.median(), back.median(), ChangeSecondsTarget,
                Verdict(std::max(drill.median(), back.median()) <= ChangeSecondsTarget), grid.count());
}

} // namespace quillet::bench
