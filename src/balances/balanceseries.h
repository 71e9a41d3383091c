#pragma once

#include "balances/balances.h"
#include "report/rownarrowing.h"

#include <array>
#include <string>
#include <vector>

namespace quillet {

class RateBook;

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
// every period of their range: their opening balances and what the rows of
// the range (in the order of their dates, as VisitRowFlows tells) moved up to
// each end. With rates, the net worth in the base currency too, each balance at
// the rate of the end's day; without, it has no series. Throws EConvertError,
// or std::overflow_error (BalancesTooLargeText).
std::vector<BalanceSeries> BalanceSeriesOf(const Balances& balances, const RowSet* rows, BalancePeriod period,
                                           const RateBook* rates = nullptr);
// The same over the rows of the report's last run, which the balances are of,
// at the report's rates when its amounts are converted.
std::vector<BalanceSeries> ReportBalanceSeries(const ReportData& report, const Balances& balances,
                                               BalancePeriod period);

// The report's rows up to the end of the point's day: of the series' account, or all for net worth.
RowNarrowing BalancePointRows(const BalanceSeries& series, const BalancePoint& point);

} // namespace quillet
