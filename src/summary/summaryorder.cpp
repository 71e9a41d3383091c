/*
 * Lists the tree's groups in preorder with an explicit stack instead of recursion, siblings sorted
 * by name and the root itself left out.
 */
#include "summary/summaryorder.h"

#include "summary/summarytree.h"
#include "text/nameorder.h"
#include "text/utf8.h"

#include <algorithm>

namespace quillet {

std::vector<int> SummaryNameOrder(const SummaryTree& tree)
{
    std::vector<QString> names(static_cast<std::size_t>(tree.nodeCount()));
    // Converted once per node and indexed by id, so the sort's comparisons need no conversion.
    for (int id = 0; id < tree.nodeCount(); ++id)
        names[static_cast<std::size_t>(id)] = ToQString(tree.node(id).name);
    const NameOrder order;
    std::vector<int> nodes;
    nodes.reserve(static_cast<std::size_t>(tree.nodeCount()));
    std::vector<int> pending;
    const auto pushChildren = [&](int id) {
        std::vector<int> children = tree.node(id).children;
        std::stable_sort(children.begin(), children.end(), [&](int left, int right) {
            return order.less(names[static_cast<std::size_t>(left)], names[static_cast<std::size_t>(right)]);
        });
        // Pushed in reverse because the stack is read from its back: children A, B go in as B, A,
        // so A and everything under it come out before B.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    };
    pushChildren(SummaryTree::Root);
    while (!pending.empty()) {
        const int id = pending.back();
        pending.pop_back();
        nodes.push_back(id);
        pushChildren(id);
    }
    return nodes;
}

} // namespace quillet
