#pragma once

#include "text/money.h"

#include <string>

namespace quillet {

class SummaryTree;
struct SummaryNode;

// The columns of the summary wherever it is shown or written: group, count,
// money in, money out and net.
class SummaryColumns
{
public:
    enum Column { GroupColumn, CountColumn, MoneyInColumn, MoneyOutColumn, NetColumn, ColumnCount };
};

// The sum an amount column of a node shows.
Money SummaryAmount(const SummaryNode& node, int column);
// The format a node's sums are written in: its currency's, or MoneyFormat.
const TMoneyFormat& SummaryFormat(const SummaryNode& node);
// The text of a count or amount column of a node, as the summary shows, prints
// and exports it: decimal digits, or the money text of the table, in the
// node's own currency when it has one.
std::string SummaryValueText(const SummaryNode& node, int column);
// The group column on screen and on paper: the name, what a group without a
// name is called, or "Total" for the root.
std::string SummaryGroupText(const SummaryTree& tree, int node);

} // namespace quillet
