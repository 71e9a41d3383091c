#pragma once

#include "report/rownarrowing.h"
#include "text/money.h"

#include <optional>
#include <string>
#include <vector>

namespace quillet {

class SummaryTree;

// One bar of the spending chart: a top-level group and its money out (not positive).
struct SpendingBar
{
    std::string label;
    Money moneyOut = 0;
    // The rows behind the bar; none for "Other", which gathers several groups.
    std::optional<RowNarrowing> rows;
};

// The top-level groups with money out, the largest first; beyond maxBars the
// smallest go together into one last bar "Other".
std::vector<SpendingBar> SpendingBars(const SummaryTree& tree, int maxBars);

// Money in and out of one month, and the net.
struct MonthFlow
{
    int year = 0;
    int month = 0;
    Money moneyIn = 0;
    Money moneyOut = 0;
    Money net = 0;
};

// The rows of a month, or only its money in or out: "March 2024, money in".
RowNarrowing MonthRows(const MonthFlow& month, RowNarrowing::Sign sign);

// From a tree grouped by month: every month from the first to the last with
// rows, empty months included, in calendar order. Months that are not dates are left out.
std::vector<MonthFlow> MonthFlows(const SummaryTree& byMonth);

// The running sum of the signed amounts at the end of a day.
struct SumPoint
{
    DateValue date = 0;
    Money sum = 0;
};

// The rows whose running sum a point shows: every row up to the end of its day.
RowNarrowing RowsUpTo(const SumPoint& point);

// From a tree grouped by day: zero at the start of the range, then the sum at
// the end of every day with rows, and the last sum again at the range's end.
// Days that are not dates are left out.
std::vector<SumPoint> RunningSum(const SummaryTree& byDay, DateValue start, DateValue end);

} // namespace quillet
