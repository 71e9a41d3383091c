#pragma once

#include <string>
#include <vector>

namespace quillet {

// What narrows a report in the filter panel: the ticked transaction types and
// the category or sub-category node selected in the tree.
struct FilterChoice
{
    std::vector<std::string> types;
    // Empty for no node.
    std::string category;
    // The node is this sub-category of the category; empty for the category's own node.
    std::string subCategory;

    bool empty() const { return types.empty() && category.empty(); }
    friend bool operator==(const FilterChoice&, const FilterChoice&) = default;
};

} // namespace quillet
