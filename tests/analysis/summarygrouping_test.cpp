#include "analysistesting.h"

#include "analysis/summarymodel.h"
#include "analysis/summarypanel.h"
#include "report/reporttable.h"
#include "summary/summarytree.h"

#include <QApplication>

#include <algorithm>
#include <map>
#include <sstream>

namespace quillet::test {
namespace {

// The report's rows as the test works them out itself, by the keys of a grouping.
const std::string ShownSql = ShownRowsSql("2024-01-01", "2024-12-31") + R"sql(
SELECT KEYS, COUNT(*), COALESCE(SUM(MAX(CENTS, 0)), 0), COALESCE(SUM(MIN(CENTS, 0)), 0),
  COALESCE(SUM(CENTS), 0) FROM shown
WHERE WANTED GROUP BY KEYS
)sql";

std::string SqlKey(GroupField field)
{
    switch (field) {
    case GroupField::Category:
        return "CAT";
    case GroupField::SubCategory:
        return "SUB";
    case GroupField::Payee:
        return "PAYEE";
    case GroupField::Month:
        return "substr(D, 1, 7)";
    case GroupField::Year:
        return "substr(D, 1, 4)";
    case GroupField::Account:
        return "ACC";
    case GroupField::Type:
        return "CODE";
    case GroupField::Day:
        return "D";
    case GroupField::Currency:
        return "CUR";
    // A row counts once per tag, which no GROUP BY does; the tag groups have tests of their own.
    case GroupField::Tag:
        break;
    }
    return {};
}

std::vector<std::string> SortedLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

std::string Cents(Money amount)
{
    return std::to_string(amount / 100) + (amount % 100 != 0 ? "+" + std::to_string(amount % 100) : "");
}

std::string Line(const std::vector<std::string>& path, const SummaryNode& node)
{
    std::string line;
    for (const std::string& name : path)
        line += name + "|";
    return line + std::to_string(node.count) + "|" + Cents(node.moneyIn) + "|" + Cents(node.moneyOut) + "|" +
           Cents(node.net());
}

// The groups of every level as GROUP BY over the level's keys and those above
// it sees them: a category without a sub-category level stands for its one
// sub-category without a name.
void Collect(const SummaryTree& tree, int id, std::size_t level, std::vector<std::string> path,
             std::vector<std::vector<std::string>>& lines)
{
    const SummaryNode& node = tree.node(id);
    ASSERT_EQ(node.field, tree.levels()[level]);
    path.push_back(node.name);
    lines[level].push_back(Line(path, node));
    std::size_t next = level + 1;
    const bool subCategoriesDropped =
        node.field == GroupField::Category &&
        (node.children.empty() || tree.node(node.children.front()).field != GroupField::SubCategory);
    if (subCategoriesDropped) {
        path.emplace_back();
        lines[next].push_back(Line(path, node));
        ++next;
    }
    for (const int child : node.children)
        Collect(tree, child, next, path, lines);
}

struct GroupingCase
{
    const char* name;
    Grouping grouping;
    // The report's filter, and the same condition on the test's own rows.
    const char* filter;
    const char* filterWanted;
    // A search typed on top of the filter, and the condition of the rows it finds.
    const char* search = "";
    const char* searchWanted = "1";
};

void PrintTo(const GroupingCase& c, std::ostream* out)
{
    *out << c.name;
}

// The summary's tree against GROUP BY over the rows 'wanted' lets through, level by level and in total.
void ExpectGroupBy(const SummaryTree& tree, const std::string& path, const std::string& wanted, Money total)
{
    ASSERT_EQ(tree.error(), "");
    std::vector<std::vector<std::string>> lines(tree.levels().size());
    for (const int child : tree.node(SummaryTree::Root).children)
        Collect(tree, child, 0, {}, lines);

    std::string keys;
    for (std::size_t level = 0; level < tree.levels().size(); ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        keys += (level > 0 ? ", " : "") + SqlKey(tree.levels()[level]);
        const std::string sql = Replaced(Replaced(ShownSql, "KEYS", keys), "WANTED", wanted);
        std::sort(lines[level].begin(), lines[level].end());
        EXPECT_EQ(lines[level], SortedLines(QueryLines(path, sql)));
    }
    const std::string totalSql =
        Replaced(Replaced(Replaced(ShownSql, "KEYS, ", ""), " GROUP BY KEYS", ""), "WANTED", wanted);
    EXPECT_EQ(Line({}, tree.node(SummaryTree::Root)) + "\n", QueryLines(path, totalSql));
    EXPECT_EQ(tree.node(SummaryTree::Root).net(), total);
}

class GroupingTest : public SummaryTest, public ::testing::WithParamInterface<GroupingCase>
{
};

// Through the panel, as the user sees it: the summary follows the filter, the
// search typed on top of it, and the search cleared again.
TEST_P(GroupingTest, EveryLevelEqualsGroupByOverTheSameRows)
{
    const GroupingCase& c = GetParam();
    SummaryPanel panel(report());
    panel.setGrouping(c.grouping);
    panel.show();
    report().SetFilter(c.filter);
    report().setSearch(c.search);
    QApplication::processEvents();
    const std::string filterWanted = std::string("(") + c.filterWanted + ")";
    {
        SCOPED_TRACE("searched");
        ExpectGroupBy(panel.model().tree(), databasePath(), filterWanted + " AND (" + c.searchWanted + ")",
                      report().result()->total());
    }
    report().setSearch("");
    QApplication::processEvents();
    SCOPED_TRACE("search cleared");
    ExpectGroupBy(panel.model().tree(), databasePath(), filterWanted, report().result()->total());
}

const GroupingCase GroupingCases[] = {
    {"Category", {GroupField::Category, {}}, "", "1"},
    {"Payee", {GroupField::Payee, {}}, "", "1"},
    {"Month", {GroupField::Month, {}}, "", "1"},
    {"Year", {GroupField::Year, {}}, "", "1"},
    {"Account", {GroupField::Account, {}}, "", "1"},
    {"Type", {GroupField::Type, {}}, "", "1"},
    {"CategoryThenMonth", {GroupField::Category, GroupField::Month}, "", "1"},
    {"MonthThenCategory", {GroupField::Month, GroupField::Category}, "", "1"},
    {"PayeeThenType", {GroupField::Payee, GroupField::Type}, "", "1"},
    {"WithdrawalsAndTransfersByCategory",
     {GroupField::Category, {}},
     "TRANSCODE='Withdrawal' OR TRANSCODE='Transfer'",
     "CODE IN ('Withdrawal', 'Transfer')"},
    {"BillsByMonth", {GroupField::Month, {}}, "CATEGNAME='Bills'", "CAT = 'Bills'"},
    {"NothingPasses", {GroupField::Payee, GroupField::Year}, "CATEGNAME='None such'", "0"},
    {"SearchedPayeeByMonth", {GroupField::Month, {}}, "", "1", "SHOP", "PAYEE = 'Shop'"},
    {"SearchWithoutAccentByCategory", {GroupField::Category, {}}, "", "1", "cafe", "PAYEE = 'Café Luna'"},
    {"SearchOfTwoWordsInTwoColumnsByPayee",
     {GroupField::Payee, GroupField::Type},
     "",
     "1",
     "groceries food",
     "CAT = 'Food' AND SUB = 'Groceries'"},
    {"SearchWithinTheFilterByMonth",
     {GroupField::Month, {}},
     "CATEGNAME='Bills'",
     "CAT = 'Bills'",
     "water",
     "SUB = 'Water'"},
    {"SearchFindingNothing", {GroupField::Category, {}}, "", "1", "no such words", "0"},
};

INSTANTIATE_TEST_SUITE_P(Groupings, GroupingTest, ::testing::ValuesIn(GroupingCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quillet::test
