#pragma once

#include "spreadsheet/summarysheet.h"

#include <vector>

namespace quillet {

class SummaryTree;

// The summary's sheet: the nodes in the given order (node ids, the root left
// out, every node followed by its children), each at its depth, the total last
// unless it would add several currencies, each amount in the format of its
// node's currency or else under the money settings of the summary's texts.
SummarySheetData SummarySheetOf(const SummaryTree& tree, const std::vector<int>& order);

} // namespace quillet
