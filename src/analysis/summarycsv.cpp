/*
 * Turns a summary tree into comma-separated text: a title line, a line for each node in the order
 * the caller gives, and the total at the end. Every line goes through one shared vector of cells,
 * laid out as an optional level cell, a cell per grouping level, then the count and the amounts.
 * The title line gives that vector its width, so it has to be built before a node is written.
 */
#include "analysis/summarycsv.h"

#include "analysis/summarymodel.h"
#include "analysis/summarytree.h"
#include "output/csv.h"
#include "text/moneytext.h"

#include <QString>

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
    }
    return {};
}

// In the order of the columns from CountColumn on, because a line places each figure by its
// column's distance from CountColumn.
constexpr std::string_view ValueTitles[] = {"COUNT", "MONEY IN", "MONEY OUT", "NET"};

void AppendLine(std::string& block, const std::vector<std::string>& cells)
{
    // The views point into the cells, so they hold only while those strings stay unchanged.
    const std::vector<std::string_view> views(cells.begin(), cells.end());
    AppendCommaText(block, views);
    block += "\r\n";
}

// What a line sums: "total", or the field of its group in lower case ("category", "sub-category").
std::string LevelName(const SummaryTree& tree, int id)
{
    if (id == SummaryTree::Root)
        return "total";
    return QString::fromStdString(GroupFieldName(tree.node(id).field)).toLower().toStdString();
}

} // namespace

std::string SummaryCsvBlock(const SummaryTree& tree, const std::vector<int>& order, CsvAmounts amounts)
{
    const std::vector<GroupField>& levels = tree.levels();
    // Plain numbers are for sums in a spreadsheet: a first column tells a group's
    // level, so that summing one level cannot count the amounts of another again.
    const bool levelled = amounts == CsvAmounts::Plain;
    // The index of the first level's cell: everything after the level cell moves one to the right
    // in the plain form.
    const std::size_t first = levelled ? 1 : 0;
    std::vector<std::string> cells;
    if (levelled)
        cells.emplace_back("LEVEL");
    for (const GroupField field : levels)
        cells.emplace_back(LevelTitle(field));
    cells.insert(cells.end(), std::begin(ValueTitles), std::end(ValueTitles));
    std::string block;
    AppendLine(block, cells);

    const auto appendNode = [&](int id) {
        const SummaryNode& node = tree.node(id);
        // The cells still hold the line before. Emptying them keeps an old sub-group name from
        // showing beside a group that has none.
        std::fill(cells.begin(), cells.end(), std::string());
        if (levelled)
            cells.front() = LevelName(tree, id);
        // Climbs from the node to its top-level group and puts each name under its own level. In
        // the plain form with two levels, a second-level group fills cells 2 and 1, while a
        // top-level group fills cell 1 and leaves cell 2 empty.
        for (int group = id; group != SummaryTree::Root; group = tree.node(group).parent) {
            const SummaryNode& named = tree.node(group);
            const auto level = std::find(levels.begin(), levels.end(), named.field);
            cells[first + static_cast<std::size_t>(level - levels.begin())] = SummaryGroupText(tree, group);
        }
        // The climb above stops before the root and so names nothing for it; the total's text goes
        // in the first level's cell.
        if (id == SummaryTree::Root && !levels.empty())
            cells[first] = SummaryGroupText(tree, SummaryTree::Root);
        for (int column = SummaryModel::CountColumn; column < SummaryModel::ColumnCount; ++column)
            cells[first + levels.size() + static_cast<std::size_t>(column - SummaryModel::CountColumn)] =
                amounts == CsvAmounts::Plain && column != SummaryModel::CountColumn
                    ? PlainMoneyText(SummaryAmount(node, column))
                    : SummaryValueText(node, column);
        AppendLine(block, cells);
    };
    for (const int id : order)
        appendNode(id);
    // The total is added here, so the order must not hold the root as well or it would be written
    // twice.
    appendNode(SummaryTree::Root);
    return block;
}

} // namespace quillet
