#pragma once

#include <string>
#include <vector>

namespace quillet {

class CategoryTree;

// What narrows a report in the filter panel: the ticked transaction types and
// the category or sub-category node selected in the tree.
struct FilterChoice
{
    enum class Node { None, Category, SubCategory };

    std::vector<std::string> types;
    Node node = Node::None;
    // The node's category, and for a sub-category's node its name; either may
    // be empty. In a file of nested categories a node below the top names its
    // top category here and, in subCategory, the names below the top as the
    // rows store them, joined by the file's delimiter ("Groceries : Organic").
    std::string category;
    std::string subCategory;

    bool empty() const { return types.empty() && node == Node::None; }
    friend bool operator==(const FilterChoice&, const FilterChoice&) = default;
};

// The choice with a nested sub-category given as names joined by "/", as the
// command line and a hand-written saved report give it, in the rows' own
// spelling: the tree's node of that path, else the names joined by the tree's
// delimiter. Unchanged where the tree is not nested or already knows the name.
FilterChoice InTreeTerms(FilterChoice choice, const CategoryTree& tree);

// The filter of a choice as a person reads it, for a file of nested
// categories: "Types: Withdrawal, Transfer \u00b7 Category: Food : Groceries and
// below", where "and below" says that the categories under it count too.
std::string FilterChoiceText(const FilterChoice& choice, const CategoryTree& tree);

} // namespace quillet
