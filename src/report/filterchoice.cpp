/*
 * Puts a filter choice into the spelling of the category tree, and into words for a reader.
 * InTreeTerms rewrites only the sub-category and leaves the category as it is. FilterChoiceText
 * looks the choice up as given, so a path typed with slashes should pass through InTreeTerms
 * first.
 */
#include "report/filterchoice.h"

#include "report/categorytree.h"
#include "report/groupfigures.h"
#include "report/reportcolumns.h"

namespace quillet {

namespace {

std::vector<std::string> SlashedNames(const std::string& category, const std::string& subCategory)
{
    // "Food" with "Groceries/Organic" gives Food, Groceries, Organic; a name without a slash stays
    // one piece.
    std::vector<std::string> names{category};
    std::size_t start = 0;
    for (std::size_t slash; (slash = subCategory.find('/', start)) != std::string::npos; start = slash + 1)
        names.push_back(subCategory.substr(start, slash - start));
    names.push_back(subCategory.substr(start));
    return names;
}

std::string Joined(const std::vector<std::string>& texts, const std::string& between)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : between) + text;
    return joined;
}

} // namespace

FilterChoice InTreeTerms(FilterChoice choice, const CategoryTree& tree)
{
    if (!tree.nested() || choice.node != FilterChoice::Node::SubCategory ||
        tree.find(choice.category, choice.subCategory))
        return choice;
    std::vector<std::string> names = SlashedNames(choice.category, choice.subCategory);
    if (const std::optional<int> node = tree.findPath(names)) {
        choice.subCategory = tree.node(*node).subPath;
        return choice;
    }
    // The category keeps its own field, so only the names below it are joined: with the delimiter
    // ":", Groceries/Organic becomes Groceries:Organic.
    names.erase(names.begin());
    choice.subCategory = Joined(names, tree.delimiter());
    return choice;
}

std::string FilterChoiceText(const FilterChoice& choice, const CategoryTree& tree)
{
    std::vector<std::string> parts;
    if (!choice.types.empty())
        parts.push_back((choice.types.size() == 1 ? "Type: " : "Types: ") + Joined(choice.types, ", "));
    if (choice.node != FilterChoice::Node::None) {
        const bool sub = choice.node == FilterChoice::Node::SubCategory;
        // Only a category node gets the name for an empty group; a sub-category under an empty
        // category starts with the delimiter.
        std::string node = choice.category.empty() && !sub ? EmptyGroupNameOf(ReportColumns::CategoryColumn)
                                                           : choice.category;
        if (sub)
            node += tree.delimiter() + choice.subCategory;
        const std::optional<int> found = tree.find(choice.category, sub ? choice.subCategory : std::string());
        // A choice the tree does not know still gets its text, without this addition.
        if (found && !tree.node(*found).children.empty())
            node += " and below";
        parts.push_back("Category: " + node);
    }
    return Joined(parts, " \u00b7 ");
}

} // namespace quillet
