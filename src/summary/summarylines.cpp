/*
 * Gives the column titles and the level cells of a summary's lines in a file. Both functions
 * follow the order of the tree's levels, so a name at one index belongs under the title at the
 * same index.
 */
#include "summary/summarylines.h"

#include "summary/summarytree.h"
#include "summary/summaryvalues.h"

#include <algorithm>
#include <string_view>

namespace quillet {

namespace {

// The report's own column titles where a level matches one of its columns.
std::string_view LevelTitle(GroupField field)
{
    switch (field) {
    case GroupField::Category:
        return "CATEGORY";
    case GroupField::SubCategory:
        return "SUBCATEGORY";
    case GroupField::Payee:
        return "PAYEE";
    case GroupField::Account:
        return "FROM ACCOUNT";
    case GroupField::Type:
        return "CODE";
    case GroupField::Month:
        return "MONTH";
    case GroupField::Year:
        return "YEAR";
    case GroupField::Day:
        return "DATE";
    case GroupField::Currency:
        return "CURRENCY";
    case GroupField::Tag:
        return "TAG";
    }
    return {};
}

// In the order in which SummaryCsvBlock appends a line's values after its names.
constexpr std::string_view ValueTitles[] = {"COUNT", "MONEY IN", "MONEY OUT", "NET"};

} // namespace

std::vector<std::string> SummaryColumnTitles(const SummaryTree& tree)
{
    std::vector<std::string> titles;
    for (const GroupField field : tree.levels())
        titles.emplace_back(LevelTitle(field));
    titles.insert(titles.end(), std::begin(ValueTitles), std::end(ValueTitles));
    return titles;
}

std::vector<std::string> SummaryLineNames(const SummaryTree& tree, int id)
{
    const std::vector<GroupField>& levels = tree.levels();
    std::vector<std::string> names(levels.size());
    // Goes from the node up to the root, so each outer name is put before those already there.
    // With the delimiter ":", Organic below Groceries below the category Food first gives
    // "Organic", then "Groceries:Organic", and last "Food" in the category's column.
    for (int group = id; group != SummaryTree::Root; group = tree.node(group).parent) {
        // Each group's field must be among the levels, as the index is used unchecked.
        const auto level = std::find(levels.begin(), levels.end(), tree.node(group).field);
        std::string& name = names[static_cast<std::size_t>(level - levels.begin())];
        // Nested categories below the top share one column, as the report's SUBCATEGORY does.
        name = SummaryGroupText(tree, group) + (name.empty() ? "" : tree.categoryDelimiter() + name);
    }
    // For the root the loop does not run and every name is still empty; a tree without levels has
    // no first column to fill.
    if (id == SummaryTree::Root && !levels.empty())
        names.front() = SummaryGroupText(tree, SummaryTree::Root);
    return names;
}

} // namespace quillet
