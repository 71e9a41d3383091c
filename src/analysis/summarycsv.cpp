#include "analysis/summarycsv.h"

#include "analysis/summarymodel.h"
#include "analysis/summarytree.h"
#include "output/csv.h"
#include "text/moneytext.h"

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

constexpr std::string_view ValueTitles[] = {"COUNT", "MONEY IN", "MONEY OUT", "NET"};

void AppendLine(std::string& block, const std::vector<std::string>& cells)
{
    const std::vector<std::string_view> views(cells.begin(), cells.end());
    AppendCommaText(block, views);
    block += "\r\n";
}

} // namespace

std::string SummaryCsvBlock(const SummaryTree& tree, const std::vector<int>& order, CsvAmounts amounts)
{
    const std::vector<GroupField>& levels = tree.levels();
    std::vector<std::string> cells;
    for (const GroupField field : levels)
        cells.emplace_back(LevelTitle(field));
    cells.insert(cells.end(), std::begin(ValueTitles), std::end(ValueTitles));
    std::string block;
    AppendLine(block, cells);

    const auto appendNode = [&](int id) {
        const SummaryNode& node = tree.node(id);
        std::fill(cells.begin(), cells.end(), std::string());
        for (int group = id; group != SummaryTree::Root; group = tree.node(group).parent) {
            const SummaryNode& named = tree.node(group);
            const auto level = std::find(levels.begin(), levels.end(), named.field);
            cells[static_cast<std::size_t>(level - levels.begin())] = SummaryGroupText(tree, group);
        }
        if (id == SummaryTree::Root && !levels.empty())
            cells.front() = SummaryGroupText(tree, SummaryTree::Root);
        for (int column = SummaryModel::CountColumn; column < SummaryModel::ColumnCount; ++column)
            cells[levels.size() + static_cast<std::size_t>(column - SummaryModel::CountColumn)] =
                amounts == CsvAmounts::Plain && column != SummaryModel::CountColumn
                    ? PlainMoneyText(SummaryAmount(node, column))
                    : SummaryValueText(node, column);
        AppendLine(block, cells);
    };
    for (const int id : order)
        appendNode(id);
    appendNode(SummaryTree::Root);
    return block;
}

} // namespace quillet
