// Figure 14: the Balances view of the whole report, a running balance of one
// account, and the balance chart by month over the whole range.
#include "benchclock.h"
#include "figures.h"

#include "analysis/balancesmodel.h"
#include "balances/balances.h"
#include "balances/runningbalance.h"
#include "reportview/qvreport.h"

#include <cstdio>

namespace quillet::bench {

namespace {

constexpr double ViewSecondsTarget = 0.3;
constexpr double RunningSecondsTarget = 0.1;

} // namespace

void BalancesFigure(const BenchOptions& options, TQVReport& report)
{
    const auto timed = [](const auto& work) {
        const Stopwatch clock;
        work();
        return clock.seconds();
    };
    ReportData& data = report.data();
    // From the middle of the range, so that the statement sums flows before it and within it.
    BalanceRequest request = ReportBalanceRequest(data);
    request.startDate = (request.startDate + request.endDate) / 2;
    const auto rows = data.DataSet().rows();
    const std::string account = request.accounts.empty() ? std::string() : request.accounts.front().name;
    Samples view, running;
    BalancesModel model;
    for (int run = 0; run < options.runs; ++run) {
        view.add(timed([&] {
            model.setBalances(
                ReadBalances(data.DataSet().connection(), data.currencyBook(), request, MoneyFormat));
        }));
        running.add(timed([&] { RunningBalance balance(*rows, account, 0, MoneyFormat); }));
    }
    std::printf("14 balances of that report from the middle of its range: the view %.3f s (target <= %.1f s, "
                "%s); a running balance over its %zu rows %.3f s (target <= %.1f s, %s) [median of %zu]\n",
                view.median(), ViewSecondsTarget, Verdict(view.median() <= ViewSecondsTarget), rows->rowCount(),
                running.median(), RunningSecondsTarget, Verdict(running.median() <= RunningSecondsTarget),
                view.count());
}

} // namespace quillet::bench
