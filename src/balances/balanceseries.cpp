/*
 * Follows the balances through a range, one point per period end. PeriodEnds fixes the dates,
 * BalanceSeriesOf sorts the rows' movements into those periods and runs them up from each opening
 * balance, and the net worth series are then added up from the finished account series. Points
 * with the same index therefore share a date across all series.
 */
#include "balances/balanceseries.h"

#include "balances/rowflows.h"
#include "db/rowset.h"
#include "report/reportcolumns.h"
#include "report/reportdata.h"
#include "text/moneytext.h"

namespace quillet {

namespace {

// A day ends its period when the next day belongs to another one, so month lengths and leap years
// need no table here.
bool EndsPeriod(DateValue day, BalancePeriod period)
{
    const CalendarDate today = DecodeDate(day);
    const CalendarDate tomorrow = DecodeDate(day + 1);
    switch (period) {
    case BalancePeriod::Day:
        return true;
    // Sundays therefore leave a remainder of 1, as days 1 and 8 do.
    case BalancePeriod::Week:
        // Day 0 (30 December 1899) was a Saturday.
        return static_cast<long long>(day) % 7 == 1;
    case BalancePeriod::Month:
        return today.month != tomorrow.month;
    // 31 March ends a quarter, since the month changes and 3 divides by 3; 30 April does not, as 4
    // leaves a remainder.
    case BalancePeriod::Quarter:
        return today.month != tomorrow.month && today.month % 3 == 0;
    case BalancePeriod::Year:
        return today.year != tomorrow.year;
    }
    return true;
}

// Texts of this form sort in the order of their dates, which the comparison with the rows' dates
// below depends on.
std::string DayText(DateValue day)
{
    return DateText(day, "yyyy-mm-dd");
}

} // namespace

std::string BalancePeriodName(BalancePeriod period)
{
    switch (period) {
    case BalancePeriod::Day:
        return "Day";
    case BalancePeriod::Week:
        return "Week";
    case BalancePeriod::Month:
        return "Month";
    case BalancePeriod::Quarter:
        return "Quarter";
    case BalancePeriod::Year:
        return "Year";
    }
    return {};
}

// From 15 January to 10 March 2023 by month the ends are 31 January, 28 February and 10 March. A
// last day that also ends its period is listed once, and a start after the end gives an empty
// list.
std::vector<DateValue> PeriodEnds(DateValue startDate, DateValue endDate, BalancePeriod period)
{
    std::vector<DateValue> ends;
    const auto first = static_cast<long long>(startDate);
    const auto last = static_cast<long long>(endDate);
    for (long long day = first; day <= last; ++day)
        if (day == last || EndsPeriod(static_cast<DateValue>(day), period))
            ends.push_back(static_cast<DateValue>(day));
    return ends;
}

std::vector<BalanceSeries> BalanceSeriesOf(const Balances& balances, const RowSet* rows, BalancePeriod period,
                                           const RateBook* rates)
{
    const std::vector<DateValue> ends = PeriodEnds(balances.startDate(), balances.endDate(), period);
    std::vector<std::string> endTexts;
    for (const DateValue end : ends)
        endTexts.push_back(DayText(end));
    std::vector<std::string> names;
    for (const BalanceLine& account : balances.accounts())
        names.push_back(account.name);
    // What each account moved in each period; the rows come in the order of their dates.
    std::vector<std::vector<Money>> moved(names.size(), std::vector<Money>(ends.size(), 0));
    // The period only moves forward as the rows are visited, which is why they must come in date
    // order: an earlier row that came late would count in the period already reached.
    std::size_t current = 0;
    if (rows && !ends.empty()) {
        const ReportColumns columns(*rows);
        VisitRowFlows(*rows, names, [&](const RowFlow& flow) {
            // The first ten characters are the date; a time left behind it would make a row of the
            // end day sort after that end.
            const std::string_view day =
                columns.text(*rows, flow.row, ReportColumns::DateColumn).substr(0, 10);
            // A loop and not a single step, since periods may have no rows: with month ends from
            // January to March, a row of 5 March takes the index from 0 to 2. The last period
            // takes whatever remains.
            while (current + 1 < ends.size() && day > endTexts[current])
                ++current;
            Money& sum = moved[flow.account][current];
            sum = AddToBalance(sum, flow.amount);
        });
    }
    std::vector<BalanceSeries> series;
    for (std::size_t account = 0; account < names.size(); ++account) {
        const BalanceLine& line = balances.accounts()[account];
        BalanceSeries one{line.name, line.currency, false, {}};
        // A running sum, so a period without rows repeats the balance before it: opening 100 with
        // movements 20, 0 and -50 gives 120, 120 and 70.
        Money balance = line.figures.opening;
        for (std::size_t index = 0; index < ends.size(); ++index) {
            balance = AddToBalance(balance, moved[account][index]);
            one.points.push_back({ends[index], balance});
        }
        series.push_back(std::move(one));
    }
    for (const BalanceLine& netWorth : balances.netWorth()) {
        const bool converted = balances.isConverted(netWorth);
        if (converted && !rates)
            continue;
        BalanceSeries sum{netWorth.name, netWorth.currency, true, {}};
        for (const DateValue end : ends)
            sum.points.push_back({end, 0});
        // The account series were pushed first and in the order of names, so this index finds them
        // even after net worth series have joined the vector.
        for (std::size_t account = 0; account < names.size(); ++account) {
            const std::uint32_t currency = series[account].currency;
            if (!converted && currency != netWorth.currency)
                continue;
            for (std::size_t point = 0; point < ends.size(); ++point) {
                const Money balance = series[account].points[point].balance;
                // Each point is converted at its own day's rate, so the converted net worth can
                // change between two ends though no money moved.
                sum.points[point].balance = AddToBalance(
                    sum.points[point].balance,
                    converted ? balances.inBaseCurrency(*rates, balance, currency, endTexts[point])
                              : balance);
            }
        }
        series.push_back(std::move(sum));
    }
    return series;
}

// Passing no rates when the report is not converted makes BalanceSeriesOf leave out the base
// currency series.
std::vector<BalanceSeries> ReportBalanceSeries(const ReportData& report, const Balances& balances,
                                               BalancePeriod period)
{
    const bool converted = report.convert() && report.rateBook().usable();
    return BalanceSeriesOf(balances, report.DataSet().rows().get(), period,
                           converted ? &report.rateBook() : nullptr);
}

RowNarrowing BalancePointRows(const BalanceSeries& series, const BalancePoint& point)
{
    return RowsUpToDay(series.name, point.date,
                       series.netWorth ? std::nullopt : std::optional<std::string>(series.name));
}

} // namespace quillet
