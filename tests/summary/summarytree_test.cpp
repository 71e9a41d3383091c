#include "summarytesting.h"

#include "report/reportresult.h"
#include "summary/summarytree.h"

namespace quillet::test {
namespace {

using SummaryTreeTest = SummaryDataTest;

TEST_F(SummaryTreeTest, CategoryShowsSubCategoriesOnlyWhereItHasThem)
{
    const SummaryTree tree = GroupRows(*report().result(), {GroupField::Category, {}});
    std::string dump;
    for (const int id : tree.depthFirst()) {
        const SummaryNode& node = tree.node(id);
        dump += std::string(node.field == GroupField::SubCategory ? "  " : "") + "[" + node.name + "] " +
                std::to_string(node.count) + "\n";
    }
    // Food has rows without a sub-category beside Groceries and Dining; Income
    // and the empty category have none with one.
    EXPECT_EQ(dump, "[Food] 4\n"
                    "  [Groceries] 2\n"
                    "  [Dining] 1\n"
                    "  [] 1\n"
                    "[Income] 3\n"
                    "[Bills] 3\n"
                    "  [Power] 2\n"
                    "  [Water] 1\n"
                    "[] 4\n");
}

TEST_F(SummaryTreeTest, EmptyGroupsHaveNamesOnScreen)
{
    for (const GroupField field : ChoosableGroupFields()) {
        SCOPED_TRACE(GroupFieldName(field));
        EXPECT_EQ(EmptyGroupName(field).front(), '(');
    }
}

TEST(SummaryOverflow, MoneyInBeyondTheRangeIsAnErrorWhileTheTotalFits)
{
    const OwnSummaryData own(OverflowingMoneyInSql);
    ASSERT_EQ(own.report->result()->total(), Money(9'000'000'000'000'000'000));
    const SummaryTree tree = GroupRows(*own.report->result(), {GroupField::Month, {}});
    EXPECT_EQ(tree.error(), TotalTooLargeText);
    EXPECT_TRUE(tree.node(SummaryTree::Root).children.empty());
}

} // namespace
} // namespace quillet::test
