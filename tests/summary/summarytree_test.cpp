/*
 * Checks the tree that GroupRows builds: which groups appear, what they count and sum, and what
 * happens when a sum leaves the range. The nested tests use categories several levels deep and
 * compare each group with a sum taken by SQL, then narrow the report to that group and compare
 * again. Helper GroupAt finds a group by its path of names.
 */
#include "reporttesting.h"
#include "summarytesting.h"

#include "report/reportresult.h"
#include "summary/summarycsv.h"
#include "summary/summarydrill.h"
#include "summary/summaryorder.h"
#include "summary/summarytree.h"
#include "summary/summaryvalues.h"

namespace quillet::test {
namespace {

using SummaryTreeTest = SummaryDataTest;

TEST_F(SummaryTreeTest, CategoryShowsSubCategoriesOnlyWhereItHasThem)
{
    const SummaryTree tree = GroupRows(*report().result(), {GroupField::Category, {}});
    std::string dump;
    for (const int id : tree.depthFirst()) {
        const SummaryNode& node = tree.node(id);
        // Only sub-categories are indented, and the brackets show empty names.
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
    // Money counts ten-thousandths, so 9e14 is 9e18 here. The running total goes 9e18, 0, 9e18,
    // while the two deposits alone make 1.8e19, beyond a signed 64-bit number.
    ASSERT_EQ(own.report->result()->total(), Money(9'000'000'000'000'000'000));
    const SummaryTree tree = GroupRows(*own.report->result(), {GroupField::Month, {}});
    EXPECT_EQ(tree.error(), TotalTooLargeText);
    // With an error the tree has no groups at all, rather than some with wrong sums.
    EXPECT_TRUE(tree.node(SummaryTree::Root).children.empty());
}

using NestedSummaryTest = NestedReportTest;

// The group a path of names leads to from the root; -1 for none.
int GroupAt(const SummaryTree& tree, const std::vector<std::string>& path)
{
    // An empty path gives the root itself. Names are matched one level at a time, so Groceries
    // under Bills and Groceries under Food are different groups.
    int id = SummaryTree::Root;
    for (const std::string& name : path) {
        const std::vector<int>& children = tree.node(id).children;
        const auto found = std::find_if(children.begin(), children.end(),
                                        [&](int child) { return tree.node(child).name == name; });
        if (found == children.end())
            return -1;
        id = *found;
    }
    return id;
}

TEST_F(NestedSummaryTest, EveryCategoryLineSumsItselfAndEverythingBelowItAndDrillsDownToThoseRows)
{
    // Grouped once, before the first narrowing, so every group is taken from the full report
    // although the loop narrows it again and again.
    const SummaryTree tree = GroupRows(*m_report->result(), {GroupField::Category, {}});
    for (const Category& category : Categories()) {
        SCOPED_TRACE(category.path.back() + " " + std::to_string(category.id));
        const int group = GroupAt(tree, category.path);
        // Stops here on -1, which is no id the tree could look up.
        ASSERT_GE(group, 0);
        // SQL gives cents and Money counts ten-thousandths, hence the factor of 100.
        EXPECT_EQ(tree.node(group).net(), sqlCents(category.id) * 100);
        m_report->setNarrowing(SummaryNarrowing(tree, group, SummaryColumns::NetColumn));
        EXPECT_EQ(m_report->result()->total(), sqlCents(category.id) * 100);
    }
}

TEST_F(NestedSummaryTest, CsvWritesThePathBelowTheTopAndACategorysOwnRowsApart)
{
    const SummaryTree tree = GroupRows(*m_report->result(), {GroupField::Category, {}});
    // Groceries under Food has 3 rows: 1 of its own for -20.00 and 2 of Organic for -27.00,
    // together -47.00. Its own rows get a line named "(no sub-category)" after its path.
    // Sub-category lines thus contain one another, and only the category lines add up to the
    // total: -5.00 - 97.00 - 7.00 + 100.00 = -9.00.
    EXPECT_EQ(SummaryCsvBlock(tree, SummaryNameOrder(tree), CsvAmounts::Plain),
              "LEVEL,CATEGORY,SUBCATEGORY,COUNT,\"MONEY IN\",\"MONEY OUT\",NET\r\n"
              "category,Bills,,1,0.00,-5.00,-5.00\r\n"
              "sub-category,Bills,Groceries,1,0.00,-5.00,-5.00\r\n"
              "category,Food,,5,3.00,-100.00,-97.00\r\n"
              "sub-category,Food,\"(no sub-category)\",1,0.00,-10.00,-10.00\r\n"
              "sub-category,Food,Dining,1,0.00,-40.00,-40.00\r\n"
              "sub-category,Food,Groceries,3,3.00,-50.00,-47.00\r\n"
              "sub-category,Food,\"Groceries : (no sub-category)\",1,0.00,-20.00,-20.00\r\n"
              "sub-category,Food,\"Groceries : Organic\",2,3.00,-30.00,-27.00\r\n"
              "category,Loop,,1,0.00,-7.00,-7.00\r\n"
              "category,Orphan,,1,100.00,0.00,100.00\r\n"
              "total,Total,,8,103.00,-112.00,-9.00\r\n");
}

} // namespace
} // namespace quillet::test
