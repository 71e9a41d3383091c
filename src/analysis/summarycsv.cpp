#include "analysis/summarycsv.h"

#include "analysis/summarylines.h"
#include "analysis/summarymodel.h"
#include "analysis/summarytree.h"
#include "output/csv.h"
#include "text/moneytext.h"

#include <string_view>

namespace quillet {

namespace {

void AppendLine(std::string& block, const std::vector<std::string>& cells)
{
    const std::vector<std::string_view> views(cells.begin(), cells.end());
    AppendCommaText(block, views);
    block += "\r\n";
}

} // namespace

std::string SummaryCsvBlock(const SummaryTree& tree, const std::vector<int>& order, CsvAmounts amounts)
{
    std::string block;
    AppendLine(block, SummaryColumnTitles(tree));
    const auto appendNode = [&](int id) {
        const SummaryNode& node = tree.node(id);
        std::vector<std::string> cells = SummaryLineNames(tree, id);
        for (int column = SummaryModel::CountColumn; column < SummaryModel::ColumnCount; ++column)
            cells.push_back(amounts == CsvAmounts::Plain && column != SummaryModel::CountColumn
                                ? PlainMoneyText(SummaryAmount(node, column))
                                : SummaryValueText(node, column));
        AppendLine(block, cells);
    };
    for (const int id : order)
        appendNode(id);
    appendNode(SummaryTree::Root);
    return block;
}

} // namespace quillet
