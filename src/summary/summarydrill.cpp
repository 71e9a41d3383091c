#include "summary/summarydrill.h"

#include "report/reportcolumns.h"
#include "summary/summarytree.h"
#include "summary/summaryvalues.h"

#include <utility>

namespace quillet {

namespace {

void Narrow(RowNarrowing& narrowing, const SummaryNode& group)
{
    const std::string& name = group.name;
    switch (group.field) {
    case GroupField::Category:
        narrowing.equalCells.emplace_back(ReportColumns::CategoryColumn, name);
        return;
    case GroupField::SubCategory:
        // Only the deepest sub-category of the path narrows; a nested one keeps the categories below it.
        return;
    case GroupField::Payee:
        narrowing.equalCells.emplace_back(ReportColumns::PayeeColumn, name);
        return;
    case GroupField::Account:
        narrowing.equalCells.emplace_back(ReportColumns::FromAccountColumn, name);
        return;
    case GroupField::Type:
        narrowing.equalCells.emplace_back(ReportColumns::CodeColumn, name);
        return;
    // A date's group is a prefix of yyyy-mm-dd; a day sorts at or before the 31st.
    case GroupField::Year:
        narrowing.fromDate = std::max(narrowing.fromDate, name + "-01-01");
        narrowing.toDate =
            narrowing.toDate.empty() ? name + "-12-31" : std::min(narrowing.toDate, name + "-12-31");
        return;
    case GroupField::Month:
        NarrowToMonth(narrowing, name);
        return;
    case GroupField::Day:
        narrowing.fromDate = name;
        narrowing.toDate = name;
        return;
    case GroupField::Currency:
        narrowing.currency = group.currency;
        return;
    case GroupField::Tag:
        narrowing.tag = name;
        return;
    }
}

// The rows of a sub-category's group: its name; in a file of nested
// categories its path and every path below it, or, for the group of a
// category's own rows, the path of that category alone.
void NarrowSubCategory(RowNarrowing& narrowing, const SummaryTree& tree, int node)
{
    const std::string path = tree.subCategoryPath(node);
    if (tree.categoryDelimiter().empty() || tree.node(node).name.empty()) {
        narrowing.equalCells.emplace_back(
            ReportColumns::SubCategoryColumn,
            tree.node(node).name.empty() ? tree.subCategoryPath(tree.node(node).parent) : path);
        return;
    }
    narrowing.cellsAtOrBelow.emplace_back(ReportColumns::SubCategoryColumn, path);
    narrowing.pathDelimiter = tree.categoryDelimiter();
}

} // namespace

RowNarrowing SummaryNarrowing(const SummaryTree& tree, int node, int column)
{
    RowNarrowing narrowing;
    std::string label;
    bool subCategoryNarrowed = false;
    for (int group = node; group != SummaryTree::Root; group = tree.node(group).parent) {
        if (tree.node(group).field == GroupField::SubCategory && !std::exchange(subCategoryNarrowed, true))
            NarrowSubCategory(narrowing, tree, group);
        Narrow(narrowing, tree.node(group));
        label = SummaryGroupText(tree, group) + (label.empty() ? "" : " / " + label);
    }
    narrowing.label = label;
    if (column == SummaryColumns::MoneyInColumn)
        KeepSide(narrowing, RowNarrowing::Sign::In);
    else if (column == SummaryColumns::MoneyOutColumn)
        KeepSide(narrowing, RowNarrowing::Sign::Out);
    if (narrowing.label.empty())
        narrowing.label = "Total";
    return narrowing;
}

void NarrowToMonth(RowNarrowing& narrowing, const std::string& month)
{
    // A day sorts at or before the 31st.
    narrowing.fromDate = std::max(narrowing.fromDate, month + "-01");
    narrowing.toDate = narrowing.toDate.empty() ? month + "-31" : std::min(narrowing.toDate, month + "-31");
}

void KeepSide(RowNarrowing& narrowing, RowNarrowing::Sign sign)
{
    narrowing.sign = sign;
    if (sign == RowNarrowing::Sign::In)
        narrowing.label += ", money in";
    else if (sign == RowNarrowing::Sign::Out)
        narrowing.label += ", money out";
}

} // namespace quillet
