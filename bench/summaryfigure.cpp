// Figure 9: the summary of the whole report, its charts, and a filter change while it is shown.
#include "benchclock.h"
#include "figures.h"
#include "reporttab.h"

#include "analysis/reportviews.h"
#include "analysis/summarycharts.h"
#include "analysis/summarymodel.h"
#include "analysis/summarypanel.h"
#include "reportview/qvreport.h"
#include "summary/summarytree.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QTabBar>

#include <cstdio>
#include <memory>

namespace quillet::bench {

namespace {

constexpr double SummarySecondsTarget = 0.5;

// The report's result must already be there: the time covers grouping its rows and handing the
// tree to a fresh model, not the query that read them. The returned time is taken before the model
// is destroyed, so its teardown is not counted.
double TimeGrouping(const TQVReport& report, const Grouping& grouping)
{
    const Stopwatch clock;
    SummaryModel model;
    model.setTree(GroupRows(*report.result(), grouping));
    return clock.seconds();
}

// The chart's data from the rows and the chart drawn once at the panel's size.
double TimeChart(const TQVReport& report, const SummaryTree& summary, ChartKind kind)
{
    // Started ahead of the chart's construction, so that gathering its data counts as well as
    // drawing it.
    const Stopwatch clock;
    // The view owns the chart it is given, so the chart goes with the view at the end of the call.
    QChartView view(MakeReportChart(kind, *report.result(), summary, ChartColours::forPaper()));
    view.resize(700, 480);
    // Renders the view without showing it on screen; without this the time would cover building
    // the chart but no painting.
    view.grab();
    return clock.seconds();
}

} // namespace

void SummaryFigure(const BenchOptions& options, TQVReport& report)
{
    Samples byCategory, byCategoryAndMonth, spending, monthly, running;
    // Built once, outside the timings, so that the chart figures leave out the cost of grouping.
    const SummaryTree summary = GroupRows(*report.result(), {GroupField::Category, {}});
    // A round adds one sample to each of the five sets, so the count printed from one of them
    // holds for the others too.
    for (int run = 0; run < options.runs; ++run) {
        byCategory.add(TimeGrouping(report, {GroupField::Category, {}}));
        byCategoryAndMonth.add(TimeGrouping(report, {GroupField::Category, GroupField::Month}));
        spending.add(TimeChart(report, summary, ChartKind::Spending));
        monthly.add(TimeChart(report, summary, ChartKind::MonthlyFlow));
        running.add(TimeChart(report, summary, ChartKind::RunningSum));
    }
    // The verdict rests on the slowest median: with 0.1, 0.2, 0.2, 0.3 and 0.6 s the worst is 0.6
    // s and the target of 0.5 s is missed, though four of them meet it.
    const double worst = std::max({byCategory.median(), byCategoryAndMonth.median(), spending.median(),
                                   monthly.median(), running.median()});
    std::printf("9 summary of that report: grouping by category %.3f s, by category then month %.3f s; "
                "charts with their data, drawn: spending %.3f s, monthly %.3f s, running total %.3f s "
                "(target <= %.1f s each, %s) [median of %zu]\n",
                byCategory.median(), byCategoryAndMonth.median(), spending.median(), monthly.median(),
                running.median(), SummarySecondsTarget, Verdict(worst <= SummarySecondsTarget),
                byCategory.count());
}

void SummaryFollowFigure(const BenchOptions& options, Connection& connection)
{
    // A tab as the main window lays it out, the summary shown with its default grouping and chart.
    ReportViews tab;
    tab.resize(1200, 700);
    auto* report = new TQVReport(&tab, connection);
    // The accounts are selected before RunReport, as the run is made for the accounts chosen by
    // then.
    for (int i = 0; i < report->data().accounts().count(); ++i)
        report->data().accounts().GetAccount(i)->Selected = true;
    tab.layOut(*report);
    report->RunReport(WholeRangeStart(), WholeRangeEnd());
    tab.show();
    // Needs a tab bar among the children of the laid-out tab, since findChild gives null without
    // one. Index 1 is the second tab, counted from zero.
    tab.findChild<QTabBar*>()->setCurrentIndex(1);
    // Handles the events of the first show now, so that the first timed change does not bear their
    // cost.
    QApplication::processEvents();

    // Runs the change, then the events it queued, then a full paint, so that work put off to the
    // event loop falls inside the time.
    const auto timed = [&](const auto& change) {
        const Stopwatch clock;
        change();
        QApplication::processEvents();
        tab.grab();
        return clock.seconds();
    };
    Samples oneType, clear, searched, searchCleared;
    // The order within a round matters: a change starts from the state that the one before it
    // left, and the last search step leads into the next round's type filter.
    for (int run = 0; run < options.runs; ++run) {
        oneType.add(timed([&] {
            report->SetFilter("");
            report->AddFilter("TRANSCODE", "Withdrawal", "OR");
        }));
        clear.add(timed([&] { report->SetFilter(""); }));
        searched.add(timed([&] { report->setSearch("leisure"); }));
        searchCleared.add(timed([&] { report->setSearch(""); }));
    }
    std::printf("9 filter change with the summary shown (report refill, regrouping, chart, paint): one type "
                "%.3f s, clear %.3f s; search \"leisure\" %.3f s, cleared %.3f s [median of %zu]\n",
                oneType.median(), clear.median(), searched.median(), searchCleared.median(), oneType.count());
}

} // namespace quillet::bench
