/*
 * Turns the nodes of a summary tree, in the order given, into the lines of a sheet, each carrying
 * its own money format.
 */
#include "analysis/summaryworkbook.h"

#include "summary/summarylines.h"
#include "summary/summarytree.h"

namespace quillet {

namespace {

SummarySheetLine LineOf(const SummaryTree& tree, int id)
{
    const SummaryNode& node = tree.node(id);
    // A group directly under the root gets level 0, its child level 1.
    int level = 0;
    for (int group = node.parent; group > SummaryTree::Root; group = tree.node(group).parent)
        ++level;
    return {level,      SummaryLineNames(tree, id), node.count, node.moneyIn, node.moneyOut, node.net(),
            node.format};
}

} // namespace

SummarySheetData SummarySheetOf(const SummaryTree& tree, const std::vector<int>& order)
{
    SummarySheetData data;
    data.titles = SummaryColumnTitles(tree);
    data.lines.reserve(order.size());
    for (const int id : order)
        data.lines.push_back(LineOf(tree, id));
    // Filled in whether or not the tree has a total; hasTotal below tells which.
    data.total = LineOf(tree, SummaryTree::Root);
    data.format = MoneyFormat;
    data.hasTotal = tree.hasTotal();
    return data;
}

} // namespace quillet
