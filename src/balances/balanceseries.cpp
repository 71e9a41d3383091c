#include "balances/balanceseries.h"

#include "balances/balancestatement.h"
#include "report/currencybook.h"
#include "report/reportdata.h"
#include "text/moneytext.h"

#include <map>
#include <stdexcept>
#include <unordered_map>

namespace quillet {

namespace {

Money Add(Money a, Money b)
{
    const std::optional<Money> sum = CheckedSum(a, b);
    if (!sum)
        throw std::overflow_error(BalancesTooLargeText);
    return *sum;
}

bool EndsPeriod(DateValue day, BalancePeriod period)
{
    const CalendarDate today = DecodeDate(day);
    const CalendarDate tomorrow = DecodeDate(day + 1);
    switch (period) {
    case BalancePeriod::Day:
        return true;
    case BalancePeriod::Week:
        // Day 0 (30 December 1899) was a Saturday.
        return static_cast<long long>(day) % 7 == 1;
    case BalancePeriod::Month:
        return today.month != tomorrow.month;
    case BalancePeriod::Quarter:
        return today.month != tomorrow.month && today.month % 3 == 0;
    case BalancePeriod::Year:
        return today.year != tomorrow.year;
    }
    return true;
}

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

std::vector<BalanceSeries> ReadBalanceSeries(Connection& connection, const CurrencyBook& book,
                                             const BalanceRequest& request, const Balances& balances,
                                             BalancePeriod period)
{
    std::vector<std::int64_t> ids;
    // Each account's flows by day, the days in order.
    std::unordered_map<std::int64_t, std::map<std::string, Money>> flows;
    for (const BalanceAccount& account : request.accounts) {
        ids.push_back(account.id);
        flows[account.id];
    }
    VisitBalanceFlows(connection, ids, request.startDate, request.endDate, request.choice,
                      book.holdsReceived(), true, [&](const BalanceFlow& flow) {
                          Money& day = flows.at(flow.account)[std::string(flow.day)];
                          day = Add(day, flow.amount);
                      });
    const std::vector<DateValue> ends = PeriodEnds(request.startDate, request.endDate, period);
    std::vector<BalanceSeries> series;
    for (const BalanceLine& account : balances.accounts()) {
        BalanceSeries line{account.name, account.currency, false, {}};
        const std::map<std::string, Money>& days = flows.at(account.accountId);
        auto next = days.begin();
        Money balance = account.figures.opening;
        for (const DateValue end : ends) {
            for (const std::string last = DayText(end); next != days.end() && next->first <= last; ++next)
                balance = Add(balance, next->second);
            line.points.push_back({end, balance});
        }
        series.push_back(std::move(line));
    }
    for (const BalanceLine& netWorth : balances.netWorth()) {
        BalanceSeries sum{netWorth.name, netWorth.currency, true, {}};
        for (const DateValue end : ends)
            sum.points.push_back({end, 0});
        for (std::size_t account = 0; account < balances.accounts().size(); ++account)
            if (series[account].currency == netWorth.currency)
                for (std::size_t point = 0; point < ends.size(); ++point)
                    sum.points[point].balance =
                        Add(sum.points[point].balance, series[account].points[point].balance);
        series.push_back(std::move(sum));
    }
    return series;
}

std::vector<BalanceSeries> ReadReportBalanceSeries(const ReportData& report, const Balances& balances,
                                                   BalancePeriod period)
{
    return ReadBalanceSeries(report.DataSet().connection(), report.currencyBook(),
                             ReportBalanceRequest(report), balances, period);
}

RowNarrowing BalancePointRows(const BalanceSeries& series, const BalancePoint& point)
{
    RowNarrowing rows;
    rows.toDate = DayText(point.date);
    rows.label = series.name + ", up to " + ShortDateText(point.date);
    if (!series.netWorth)
        rows.flow = RowNarrowing::AccountFlow{series.name, RowNarrowing::AccountFlow::Side::Both};
    return rows;
}

} // namespace quillet
