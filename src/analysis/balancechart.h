#pragma once

#include "analysis/chartcolours.h"
#include "analysis/chartparts.h"
#include "balances/balanceseries.h"

#include <cstdint>
#include <vector>

class QChart;

namespace quillet {

// The balance of the accounts of one currency and their net worth at the end of
// every period: a line each, the net worth's drawn wider, amounts written as
// money in that currency. Resting on a line tells its exact money; a
// double-click on it opens the rows up to the nearest point's day.
QChart* MakeBalanceChart(const std::vector<BalanceSeries>& series, const Balances& balances,
                         std::uint32_t currency, const ChartColours& colours, const OpenRows& open = {});

} // namespace quillet
