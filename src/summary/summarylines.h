#pragma once

#include <string>
#include <vector>

namespace quillet {

class SummaryTree;

// The columns of a summary in a file: one per level, titled as the report's
// column of that field (MONTH and YEAR where there is none), then COUNT, MONEY
// IN, MONEY OUT and NET.
std::vector<std::string> SummaryColumnTitles(const SummaryTree& tree);

// A node's level columns in a file: its name and the names of the groups above
// it, each in its level's column, as the summary shows them (a group without a
// name is named for what it lacks, so that its line differs from its parent's);
// the others empty; nested categories below the top have their path in the
// sub-category column ("Groceries : Organic"). The root has "Total" in the first.
std::vector<std::string> SummaryLineNames(const SummaryTree& tree, int id);

} // namespace quillet
