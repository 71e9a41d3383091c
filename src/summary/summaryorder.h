#pragma once

#include <vector>

namespace quillet {

class SummaryTree;

// The nodes under the root, depth first, each node's children by name as the
// summary first shows them, in the NameOrder (ties keep the tree's order): the order its export
// writes before a column is clicked.
std::vector<int> SummaryNameOrder(const SummaryTree& tree);

} // namespace quillet
