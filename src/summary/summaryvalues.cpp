/*
 * Picks a summary node's figures and turns them into text; the amount and its format are chosen
 * separately, then joined in SummaryValueText.
 */
#include "summary/summaryvalues.h"

#include "summary/summarytree.h"
#include "text/moneytext.h"

namespace quillet {

Money SummaryAmount(const SummaryNode& node, int column)
{
    switch (column) {
    case SummaryColumns::MoneyInColumn:
        return node.moneyIn;
    case SummaryColumns::MoneyOutColumn:
        return node.moneyOut;
    default:
        // Any column other than the two money columns gives the net, so the count has to be
        // handled before this is called.
        return node.net();
    }
}

const TMoneyFormat& SummaryFormat(const SummaryNode& node)
{
    return node.format ? *node.format : MoneyFormat;
}

std::string SummaryValueText(const SummaryNode& node, int column)
{
    if (column == SummaryColumns::CountColumn)
        return std::to_string(node.count);
    return MoneyText(SummaryFormat(node), SummaryAmount(node, column));
}

std::string SummaryGroupText(const SummaryTree& tree, int node)
{
    // Tested first: the root has an empty name too and would otherwise be called a group without a
    // category.
    if (node == SummaryTree::Root)
        return "Total";
    const SummaryNode& group = tree.node(node);
    return group.name.empty() ? EmptyGroupName(group.field) : group.name;
}

} // namespace quillet
