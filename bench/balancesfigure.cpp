// Figure 19: the Balances view of the whole report, a running balance of one
// account over its rows, the balance chart by month over its range, and the
// Over time grid of each account's balance at the end of every month.
#include "benchclock.h"
#include "figures.h"

#include "analysis/balancesmodel.h"
#include "balances/balanceovertime.h"
#include "balances/balances.h"
#include "balances/balanceseries.h"
#include "balances/runningbalance.h"
#include "reportview/qvreport.h"

#include <cstdio>

namespace quillet::bench {

namespace {

constexpr double ViewSecondsTarget = 0.3;
constexpr double RunningSecondsTarget = 0.1;
constexpr double ChartSecondsTarget = 0.3;

} // namespace

void BalancesFigure(const BenchOptions& options, TQVReport& report)
{
    const auto timed = [](const auto& work) {
        const Stopwatch clock;
        work();
        return clock.seconds();
    };
    const ReportData& data = report.data();
    const auto rows = data.DataSet().rows();
    const std::string account = data.accounts().count() > 0 ? data.accounts().GetAccount(0)->AccountName : "";
    // A report of the range's last 30 days: the statement sums nearly every transaction before it.
    BalanceRequest late = ReportBalanceRequest(data);
    late.startDate = late.endDate - 30;
    Samples view, lateView, running, chart, overTime;
    BalancesModel model;
    for (int run = 0; run < options.runs; ++run) {
        view.add(timed([&] { model.setBalances(ReadReportBalances(data)); }));
        lateView.add(timed([&] {
            ReadBalances(data.DataSet().connection(), data.currencyBook(), late, nullptr, MoneyFormat);
        }));
        running.add(timed([&] { const RunningBalance balance(*rows, account, 0, MoneyFormat); }));
        chart.add(timed([&] { ReportBalanceSeries(data, model.balances(), BalancePeriod::Month); }));
        overTime.add(timed([&] { ReportBalanceOverTime(data, OverTimePeriod::Month); }));
    }
    std::printf(
        "19 balances of that report: the view %.3f s (target <= %.1f s, %s; the statement of a report "
        "of the last 30 days %.3f s); a running balance over its %zu rows %.3f s (target <= %.1f s, %s); "
        "the chart by month %.3f s (target <= %.1f s, %s); the Over time balance at the end by month "
        "%.3f s [median of %zu]\n",
        view.median(), ViewSecondsTarget, Verdict(view.median() <= ViewSecondsTarget), lateView.median(),
        rows->rowCount(), running.median(), RunningSecondsTarget,
        Verdict(running.median() <= RunningSecondsTarget), chart.median(), ChartSecondsTarget,
        Verdict(chart.median() <= ChartSecondsTarget), overTime.median(), view.count());
}

} // namespace quillet::bench
