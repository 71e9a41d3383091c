#include "balances/balanceovertime.h"

#include "balances/balances.h"
#include "report/reportdata.h"

#include <algorithm>
#include <exception>

namespace quillet {

namespace {

BalancePeriod BalancePeriodOf(OverTimePeriod period)
{
    switch (period) {
    case OverTimePeriod::Month:
        return BalancePeriod::Month;
    case OverTimePeriod::Quarter:
        return BalancePeriod::Quarter;
    case OverTimePeriod::Year:
        return BalancePeriod::Year;
    }
    return BalancePeriod::Month;
}

std::vector<Money> BalancesOf(const BalanceSeries& series)
{
    std::vector<Money> balances;
    for (const BalancePoint& point : series.points)
        balances.push_back(point.balance);
    return balances;
}

} // namespace

OverTimeGrid BalanceOverTime(const Balances& balances, const std::vector<BalanceSeries>& series,
                             OverTimePeriod period)
{
    OverTimeBalances grid;
    grid.period = period;
    grid.ends = PeriodEnds(balances.startDate(), balances.endDate(), BalancePeriodOf(period));
    // The accounts' currencies are the first ones, in the order they occur; a
    // net worth in the base currency has none of them and no line here.
    std::uint32_t currencies = 0;
    for (const BalanceLine& account : balances.accounts())
        currencies = std::max(currencies, account.currency + 1);
    grid.blocks.clear();
    for (std::uint32_t currency = 0; currency < std::max(currencies, 1u); ++currency) {
        OverTimeBlock block;
        if (currency < balances.currencyCount()) {
            block.format = std::make_shared<const TMoneyFormat>(balances.currency(currency).format);
            if (currencies > 1)
                block.name = balances.currency(currency).name;
        }
        grid.blocks.push_back(std::move(block));
        grid.totals.emplace_back(grid.ends.size(), 0);
    }
    for (const BalanceSeries& one : series) {
        if (one.currency >= currencies)
            continue;
        const int block = currencies > 1 ? static_cast<int>(one.currency) : 0;
        if (one.netWorth)
            grid.totals[static_cast<std::size_t>(block)] = BalancesOf(one);
        else
            grid.lines.push_back({one.name, block, BalancesOf(one)});
    }
    return BuildBalanceOverTime(grid);
}

OverTimeGrid ReportBalanceOverTime(const ReportData& report, OverTimePeriod period)
{
    try {
        const Balances balances = ReadReportBalances(report);
        return BalanceOverTime(balances, ReportBalanceSeries(report, balances, BalancePeriodOf(period)),
                               period);
    } catch (const std::exception& failure) {
        OverTimeBalances failed;
        failed.period = period;
        failed.error = failure.what();
        return BuildBalanceOverTime(failed);
    }
}

} // namespace quillet
