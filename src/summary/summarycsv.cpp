#include "summary/summarycsv.h"

#include "output/csv.h"
#include "summary/summarylines.h"
#include "summary/summarytree.h"
#include "summary/summaryvalues.h"
#include "text/moneytext.h"

#include <QString>

#include <string_view>

namespace quillet {

namespace {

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
    // A first column tells a group's level, so that summing one level in a
    // spreadsheet cannot count the amounts of another again.
    const auto withLevel = [](std::string level, std::vector<std::string> cells) {
        cells.insert(cells.begin(), std::move(level));
        return cells;
    };
    std::string block;
    AppendCsvLine(block, withLevel("LEVEL", SummaryColumnTitles(tree)));
    const auto appendNode = [&](int id) {
        const SummaryNode& node = tree.node(id);
        std::vector<std::string> cells = withLevel(LevelName(tree, id), SummaryLineNames(tree, id));
        for (int column = SummaryColumns::CountColumn; column < SummaryColumns::ColumnCount; ++column)
            cells.push_back(amounts == CsvAmounts::Plain && column != SummaryColumns::CountColumn
                                ? PlainMoneyText(SummaryFormat(node), SummaryAmount(node, column))
                                : SummaryValueText(node, column));
        AppendCsvLine(block, cells);
    };
    for (const int id : order)
        appendNode(id);
    if (tree.hasTotal())
        appendNode(SummaryTree::Root);
    return block;
}

} // namespace quillet
