#pragma once

#include <string>
#include <vector>

namespace quillet {

// What narrows a report in the filter panel: the ticked transaction types and
// the category or sub-category node selected in the tree.
struct FilterChoice
{
    enum class Node { None, Category, SubCategory };

    std::vector<std::string> types;
    Node node = Node::None;
    // The node's category, and for a sub-category's node its name; either may be empty.
    std::string category;
    std::string subCategory;

    bool empty() const { return types.empty() && node == Node::None; }
    friend bool operator==(const FilterChoice&, const FilterChoice&) = default;
};

} // namespace quillet
