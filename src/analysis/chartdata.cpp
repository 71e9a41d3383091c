/*
 * Turns a summary tree into the plain values a chart plots: spending bars, money per month and a
 * running sum. ChartScopeOf picks the node whose children are drawn; that node can be handed to
 * SpendingBars, MonthFlows or RunningSum, and the scope's rows to MonthRows or RowsUpTo, which
 * carry its currency into their result. Amounts stay signed, with money out negative. For months
 * and days the group names are read back as dates, and groups whose names do not parse are
 * skipped.
 */
#include "analysis/chartdata.h"

#include "analysis/summarymodel.h"
#include "summary/summarydrill.h"
#include "summary/summarytree.h"
#include "summary/summaryvalues.h"
#include "text/moneytext.h"

#include <algorithm>
#include <optional>

namespace quillet {

namespace {

constexpr const char* OtherLabel = "Other";

// A month as stored, yyyy-mm; nothing for another text.
std::optional<CalendarDate> ParseMonth(const std::string& text)
{
    // The parser takes whole dates, so the first day is added: "2024-03" is read as "2024-03-01".
    return ParseStoredDate(text + "-01");
}

// Counts months without a gap between years, so that they can be compared and stepped through by
// one. March 2024 gives 2024 * 12 + 2 = 24290; dividing by 12 gives the year back, and the
// remainder plus 1 the month.
int MonthNumber(int year, int month)
{
    return year * 12 + month - 1;
}

// The rows of a figure, within the currency the chart draws: "Euro / March 2024".
RowNarrowing Within(const RowNarrowing& within, RowNarrowing rows)
{
    rows.currency = within.currency;
    // The whole tree's scope has an empty label, and then the rows keep their own without a
    // leading " / ".
    if (!within.label.empty())
        rows.label = within.label + " / " + rows.label;
    return rows;
}

} // namespace

ChartScope ChartScopeOf(const SummaryTree& tree, std::optional<std::uint32_t> currency)
{
    ChartScope scope;
    // Set before the early return, so that a scope of the whole tree is complete; a chosen
    // currency replaces it below.
    scope.format = SummaryFormat(tree.node(SummaryTree::Root));
    const std::vector<int>& groups = tree.node(SummaryTree::Root).children;
    if (tree.hasTotal() || groups.empty())
        return scope;
    // Without a wanted currency nothing may match, not even a group that has none itself; the
    // search then ends at the first group.
    const auto chosen = std::find_if(groups.begin(), groups.end(),
                                     [&](int id) { return currency && tree.node(id).currency == currency; });
    scope.node = chosen == groups.end() ? groups.front() : *chosen;
    scope.rows = SummaryNarrowing(tree, scope.node, SummaryColumns::NetColumn);
    scope.currencyName = tree.node(scope.node).name;
    scope.format = SummaryFormat(tree.node(scope.node));
    return scope;
}

// Tests hasTotal as ChartScopeOf does, so both read the root's children as currencies in the same
// cases. A group without a currency is listed with index 0.
std::vector<ChartCurrency> ChartCurrencies(const SummaryTree& tree)
{
    std::vector<ChartCurrency> currencies;
    if (!tree.hasTotal())
        for (const int id : tree.node(SummaryTree::Root).children)
            currencies.push_back({tree.node(id).currency.value_or(0), tree.node(id).name});
    return currencies;
}

std::vector<SpendingBar> SpendingBars(const SummaryTree& tree, int maxBars, int node)
{
    std::vector<int> groups;
    for (const int id : tree.node(node).children)
        if (tree.node(id).moneyOut < 0)
            groups.push_back(id);
    // Money out is negative, so ascending order puts the largest spending first: -500 before -200.
    // Groups of equal amounts keep the tree's order.
    std::stable_sort(groups.begin(), groups.end(),
                     [&tree](int a, int b) { return tree.node(a).moneyOut < tree.node(b).moneyOut; });

    // One place is kept for "Other" when the groups do not all fit: with maxBars 6, nine groups
    // give five bars of their own and one that gathers four. maxBars must be at least 2, because
    // the "Other" bar is compared with the first bar.
    const std::size_t shown = groups.size() <= static_cast<std::size_t>(maxBars)
                                  ? groups.size()
                                  : static_cast<std::size_t>(maxBars - 1);
    std::vector<SpendingBar> bars;
    for (std::size_t i = 0; i < shown; ++i) {
        const SummaryNode& group = tree.node(groups[i]);
        bars.push_back({group.name.empty() ? EmptyGroupName(group.field) : group.name, group.moneyOut,
                        SummaryNarrowing(tree, groups[i], SummaryModel::MoneyOutColumn)});
    }
    if (shown < groups.size()) {
        // Part of the root's money out, which did not overflow: neither can this.
        Money rest = 0;
        for (std::size_t i = shown; i < groups.size(); ++i)
            rest += tree.node(groups[i]).moneyOut;
        // Money out is negative: the rest is no larger when it is not below the largest.
        bars.push_back({OtherLabel, rest, std::nullopt, static_cast<int>(groups.size() - shown),
                        rest >= bars.front().moneyOut});
    }
    return bars;
}

RowNarrowing MonthRows(const MonthFlow& month, RowNarrowing::Sign sign, const RowNarrowing& within)
{
    RowNarrowing rows;
    // Any day would do, since only year and month are written; the text has the form of the month
    // names that MonthFlows parses.
    NarrowToMonth(rows, DateText(EncodeDate(month.year, month.month, 1), "yyyy-mm"));
    rows.label =
        MoneyFormat.MonthNames[static_cast<std::size_t>(month.month - 1)] + " " + std::to_string(month.year);
    KeepSide(rows, sign);
    return Within(within, std::move(rows));
}

RowNarrowing RowsUpTo(const SumPoint& point, const RowNarrowing& within)
{
    RowNarrowing rows;
    rows.toDate = DateText(point.date, "yyyy-mm-dd");
    rows.label = "Running total to " + ShortDateText(point.date);
    return Within(within, std::move(rows));
}

std::vector<MonthFlow> MonthFlows(const SummaryTree& byMonth, int node)
{
    std::vector<MonthFlow> known;
    for (const int id : byMonth.node(node).children) {
        const SummaryNode& group = byMonth.node(id);
        if (const std::optional<CalendarDate> month = ParseMonth(group.name))
            known.push_back({month->year, month->month, group.moneyIn, group.moneyOut, group.net()});
    }
    // The loop below walks the months in step with the calendar, so they must be in order whatever
    // the tree's own sorting.
    std::sort(known.begin(), known.end(), [](const MonthFlow& a, const MonthFlow& b) {
        return MonthNumber(a.year, a.month) < MonthNumber(b.year, b.month);
    });
    if (known.empty())
        return known;

    std::vector<MonthFlow> flows;
    const int first = MonthNumber(known.front().year, known.front().month);
    const int last = MonthNumber(known.back().year, known.back().month);
    auto next = known.begin();
    // Between January (24288) and March 2024 (24290), number 24289 matches no group and becomes
    // February with zeros. Each month may occur only once under the node, since next moves on by
    // at most one entry per number. It is not read past the end, because the last number is that
    // of the last entry.
    for (int number = first; number <= last; ++number) {
        if (MonthNumber(next->year, next->month) == number)
            flows.push_back(*next++);
        else
            flows.push_back({number / 12, number % 12 + 1, 0, 0, 0});
    }
    return flows;
}

std::vector<SumPoint> RunningSum(const SummaryTree& byDay, DateValue start, DateValue end, int node)
{
    std::vector<SumPoint> days;
    for (const int id : byDay.node(node).children) {
        const SummaryNode& group = byDay.node(id);
        if (const std::optional<CalendarDate> day = ParseStoredDate(group.name))
            days.push_back({EncodeDate(day->year, day->month, day->day), group.net()});
    }
    // Sums are built up in date order, so the days must be sorted before adding.
    std::sort(days.begin(), days.end(), [](const SumPoint& a, const SumPoint& b) { return a.date < b.date; });

    // The line starts from zero even when the first day with rows is the start itself; that date
    // then has two points. Days of 100 and -30 go on to 100 and 70.
    std::vector<SumPoint> points{{start, 0}};
    // Every partial sum lies between the node's money out and its money in.
    Money sum = 0;
    for (const SumPoint& day : days) {
        sum += day.sum;
        points.push_back({day.date, sum});
    }
    // Skipped when the last day with rows already reaches the end, which would otherwise get a
    // second, equal point.
    if (points.back().date < end)
        points.push_back({end, sum});
    return points;
}

} // namespace quillet
