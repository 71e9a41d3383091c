#pragma once

#include "report/rownarrowing.h"
#include "summary/summarytree.h"
#include "text/money.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillet {

// What a chart of a summary draws: the groups under one of its nodes, and the
// money format their amounts are written in. That is the root, unless the
// summary keeps several currencies apart: a chart never adds them together, so
// it draws one currency's groups, and each of its figures holds that currency's rows alone.
struct ChartScope
{
    int node = SummaryTree::Root;
    // The rows of the node, its currency's, which every bar or point narrows further; empty for the root.
    RowNarrowing rows;
    // The currency's name when the chart draws one of several; empty otherwise.
    std::string currencyName;
    TMoneyFormat format = MoneyFormat;
};

// The scope of the given currency among those the tree keeps apart, the first
// when it keeps none of that currency; the whole tree when it keeps none apart.
ChartScope ChartScopeOf(const SummaryTree& tree, std::optional<std::uint32_t> currency);

// A currency a chart may be drawn in: its index in the report's currency book and its name.
struct ChartCurrency
{
    std::uint32_t currency = 0;
    std::string name;
};

// The currencies the tree keeps apart, in its order; none when it keeps none apart.
std::vector<ChartCurrency> ChartCurrencies(const SummaryTree& tree);

// One bar of the spending chart: a top-level group and its money out (not positive).
struct SpendingBar
{
    std::string label;
    Money moneyOut = 0;
    // The rows behind the bar; none for "Other", which gathers several groups.
    std::optional<RowNarrowing> rows;
    // How many groups the bar gathers.
    int groups = 1;
    // False for an "Other" larger than the largest group, which would leave the
    // chart mostly "Other": it is told beside the chart instead of drawn.
    bool drawn = true;
};

// The groups under the node with money out, the largest first; beyond maxBars
// the smallest go together into one last bar "Other", drawn only when it is no
// larger than the largest group.
std::vector<SpendingBar> SpendingBars(const SummaryTree& tree, int maxBars, int node = SummaryTree::Root);

// Money in and out of one month, and the net.
struct MonthFlow
{
    int year = 0;
    int month = 0;
    Money moneyIn = 0;
    Money moneyOut = 0;
    Money net = 0;
};

// The rows of a month, or only its money in or out: "March 2024, money in";
// within the currency of the rows given ("Euro / March 2024").
RowNarrowing MonthRows(const MonthFlow& month, RowNarrowing::Sign sign, const RowNarrowing& within = {});

// From a tree grouped by month, under the node: every month from the first to
// the last with rows, empty months included, in calendar order. Months that are
// not dates are left out.
std::vector<MonthFlow> MonthFlows(const SummaryTree& byMonth, int node = SummaryTree::Root);

// The running sum of the signed amounts at the end of a day.
struct SumPoint
{
    DateValue date = 0;
    Money sum = 0;
};

// The rows whose running sum a point shows: every row up to the end of its
// day, within the currency of the rows given.
RowNarrowing RowsUpTo(const SumPoint& point, const RowNarrowing& within = {});

// From a tree grouped by day, under the node: zero at the start of the range,
// then the sum at the end of every day with rows, and the last sum again at the
// range's end. Days that are not dates are left out.
std::vector<SumPoint> RunningSum(const SummaryTree& byDay, DateValue start, DateValue end,
                                 int node = SummaryTree::Root);

} // namespace quillet
