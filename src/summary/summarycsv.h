#pragma once

#include "output/csvamounts.h"

#include <string>
#include <vector>

namespace quillet {

class SummaryTree;

// The summary as CSV lines, each followed by CR LF: a title line, one line per
// node in the given order (node ids, the root left out) and the total last,
// unless it would add several currencies (SummaryTree::hasTotal). A
// line has the level columns of SummaryLineNames, then the count, money in,
// money out and net as the summary shows them, or the amounts as plain numbers.
// A first LEVEL column names what a line sums ("category", "sub-category",
// ..., "total"). Quoting is that of the report's export.
std::string SummaryCsvBlock(const SummaryTree& tree, const std::vector<int>& order,
                            CsvAmounts amounts = CsvAmounts::AsShown);

} // namespace quillet
