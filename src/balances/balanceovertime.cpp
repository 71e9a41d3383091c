/*
 * Turns balance series into a grid of accounts over time, with a block for each net worth.
 * ReportBalanceOverTime reads the balances and series of a report, BalanceOverTime sorts them into
 * blocks, totals and account lines, and BuildBalanceOverTime makes the grid from these. Blocks and
 * totals are appended in the same loop, so one index fits both. An exception while reading or
 * sorting becomes a grid built from its error text.
 */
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
    // Reached only by a value that is none of the enumerators, which then counts as a month.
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
    // A block per net worth, in their order; the one in the base currency holds no account.
    std::vector<const BalanceSeries*> netWorths;
    // The pointers refer into the caller's series, which must stay unchanged while they are in
    // use.
    for (const BalanceSeries& one : series)
        if (one.netWorth)
            netWorths.push_back(&one);
    const auto blockOf = [&](std::uint32_t currency) {
        const auto found =
            std::find_if(netWorths.begin(), netWorths.end(),
                         [&](const BalanceSeries* netWorth) { return netWorth->currency == currency; });
        // The position among the net worths is the block's index: with net worths in EUR and USD,
        // an account in USD gets 1. Without net worths it is 0, and the blocks the grid started
        // with are kept below.
        return static_cast<int>(found - netWorths.begin());
    };
    if (!netWorths.empty())
        grid.blocks.clear();
    for (const BalanceSeries* netWorth : netWorths) {
        OverTimeBlock block;
        block.format = std::make_shared<const TMoneyFormat>(balances.currency(netWorth->currency).format);
        // The net worth in the base currency is named so, apart from the accounts in that currency.
        const bool ofAccounts = std::any_of(series.begin(), series.end(), [&](const BalanceSeries& one) {
            return !one.netWorth && one.currency == netWorth->currency;
        });
        // A lone block stays unnamed. With accounts in USD and GBP and EUR as the base currency
        // there are three blocks: the first two take their currency's name, and the EUR one, which
        // has no accounts, takes the net worth's own.
        if (netWorths.size() > 1)
            block.name = ofAccounts ? balances.currency(netWorth->currency).name : netWorth->name;
        grid.blocks.push_back(std::move(block));
        grid.totals.push_back(BalancesOf(*netWorth));
    }
    for (const BalanceSeries& one : series)
        if (!one.netWorth)
            grid.lines.push_back({one.name, blockOf(one.currency), BalancesOf(one)});
    return BuildBalanceOverTime(grid);
}

OverTimeGrid ReportBalanceOverTime(const ReportData& report, OverTimePeriod period)
{
    try {
        const Balances balances = ReadReportBalances(report);
        // The series are asked for with the same period that sets the grid's ends, because the two
        // are computed apart and have to line up.
        return BalanceOverTime(balances, ReportBalanceSeries(report, balances, BalancePeriodOf(period)),
                               period);
    } catch (const std::exception& failure) {
        // Starts from a fresh object, so nothing half filled reaches the grid next to the error.
        OverTimeBalances failed;
        failed.period = period;
        failed.error = failure.what();
        return BuildBalanceOverTime(failed);
    }
}

} // namespace quillet
