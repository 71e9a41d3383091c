#pragma once

#include "balances/balanceseries.h"
#include "overtime/overtimegrid.h"

#include <vector>

namespace quillet {

class Balances;
class ReportData;

// The over-time grid of the figure "Balance at the end": a line per account of
// the balances, in their order, with a block per currency when the accounts
// hold several; each cell is the account's balance at the end of its column's
// period (the range's last day for the last), each block's Total line the net
// worth of its accounts, written in the currency's format. A net worth in the
// base currency among the series is a block of its own with its Total line alone.
OverTimeGrid BalanceOverTime(const Balances& balances, const std::vector<BalanceSeries>& series,
                             OverTimePeriod period);
// The same of a report's last run; what stops the balances being read is the grid's error.
OverTimeGrid ReportBalanceOverTime(const ReportData& report, OverTimePeriod period);

} // namespace quillet
