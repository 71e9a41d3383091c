#pragma once

#include "balances/balances.h"
#include "report/rownarrowing.h"

#include <array>
#include <string>
#include <vector>

namespace quillet {

enum class BalancePeriod { Day, Week, Month, Quarter, Year };
inline constexpr std::array<BalancePeriod, 5> BalancePeriodChoices{
    BalancePeriod::Day, BalancePeriod::Week, BalancePeriod::Month, BalancePeriod::Quarter,
    BalancePeriod::Year};
// What the chooser calls a period, such as "Month".
std::string BalancePeriodName(BalancePeriod period);

// The last day of every period of the range, the range's last day for the
// last one; a week ends on a Sunday.
std::vector<DateValue> PeriodEnds(DateValue startDate, DateValue endDate, BalancePeriod period);

struct BalancePoint
{
    DateValue date = 0;
    Money balance = 0;
};

// One account's balance, or one currency's net worth, at the end of every period.
struct BalanceSeries
{
    std::string name;
    // An index of the currencies of the balances.
    std::uint32_t currency = 0;
    bool netWorth = false;
    std::vector<BalancePoint> points;
};

// The balances' accounts, then their net worth per currency, at the end of
// every period of their range, from their opening balances and the counted
// transactions of each day, summed by one statement. Throws EDatabaseError, or
// std::overflow_error (BalancesTooLargeText).
std::vector<BalanceSeries> ReadBalanceSeries(Connection& connection, const CurrencyBook& book,
                                             const BalanceRequest& request, const Balances& balances,
                                             BalancePeriod period);
// The same for the balances of a report's last run.
std::vector<BalanceSeries> ReadReportBalanceSeries(const ReportData& report, const Balances& balances,
                                                   BalancePeriod period);

// The report's rows up to the end of the point's day: of the series' account, or all for net worth.
RowNarrowing BalancePointRows(const BalanceSeries& series, const BalancePoint& point);

} // namespace quillet
