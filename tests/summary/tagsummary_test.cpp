// Grouping by tag: a row counts under each of its tags, the groups above them
// count it once, and a tag's line opens exactly its rows.
#include "db/connection.h"
#include "report/readwait.h"
#include "report/reportdata.h"
#include "summary/summarycsv.h"
#include "summary/summarydrill.h"
#include "summary/summaryorder.h"
#include "summary/summarytree.h"
#include "summary/summaryvalues.h"
#include "support/fixturedb.h"
#include "support/moneyformatguard.h"
#include "support/taggedledger.h"
#include "text/moneytext.h"

#include <gtest/gtest.h>

namespace quillet::test {
namespace {

// Each test gets its own database file, an open connection and a finished run over the first
// account for the whole of 2025. The order of the members matters: they are destroyed in reverse,
// so the report goes before the connection it was built on, and the previous money format comes
// back last.
class TagSummaryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_connection.setPath(MakeCurrentFinanceDb(TaggedLedgerSql));
        m_connection.Open();
        m_report = std::make_unique<ReportData>(m_connection);
        m_report->accounts().GetAccount(0)->Selected = true;
        PlainReadWait wait;
        m_report->RunReport(EncodeDate(2025, 1, 1), EncodeDate(2025, 12, 31), wait);
    }

    std::string csv(const Grouping& grouping) const
    {
        const SummaryTree tree = GroupRows(*m_report->result(), grouping);
        return SummaryCsvBlock(tree, SummaryNameOrder(tree), CsvAmounts::Plain);
    }

    MoneyFormatGuard m_format{DollarFormat()};
    Connection m_connection;
    std::unique_ptr<ReportData> m_report;
};

// The untagged, Tax and trip lines count 2 + 2 + 2 = 6 rows while the total says 5, because the
// Food row of -100.00 carries both tags. Money out shows the same: 20 + 110 + 110 = 240 against a
// total of 140. In Fun the two tagged rows of -10.00 are separate, so its tag lines do add up to
// its count of 3.
TEST_F(TagSummaryTest, ARowCountsUnderEachOfItsTagsAndOnceInTheTotal)
{
    EXPECT_EQ(csv({GroupField::Tag, {}}), "LEVEL,TAG,COUNT,\"MONEY IN\",\"MONEY OUT\",NET\r\n"
                                          "tag,\"(no tag)\",2,7.00,-20.00,-13.00\r\n"
                                          "tag,Tax,2,0.00,-110.00,-110.00\r\n"
                                          "tag,trip,2,0.00,-110.00,-110.00\r\n"
                                          "total,Total,5,7.00,-140.00,-133.00\r\n");
    // Under a category, its line counts each of its rows once.
    EXPECT_EQ(csv({GroupField::Category, GroupField::Tag}),
              "LEVEL,CATEGORY,SUBCATEGORY,TAG,COUNT,\"MONEY IN\",\"MONEY OUT\",NET\r\n"
              "category,Food,,,2,0.00,-120.00,-120.00\r\n"
              "tag,Food,,\"(no tag)\",1,0.00,-20.00,-20.00\r\n"
              "tag,Food,,Tax,1,0.00,-100.00,-100.00\r\n"
              "tag,Food,,trip,1,0.00,-100.00,-100.00\r\n"
              "category,Fun,,,3,7.00,-20.00,-13.00\r\n"
              "tag,Fun,,\"(no tag)\",1,7.00,0.00,7.00\r\n"
              "tag,Fun,,Tax,1,0.00,-10.00,-10.00\r\n"
              "tag,Fun,,trip,1,0.00,-10.00,-10.00\r\n"
              "total,Total,,,5,7.00,-140.00,-133.00\r\n");
}

// Converted, every tag's group adds the amounts in the base currency, as the total does.
TEST(TagSummaryConverted, TagGroupsAddTheConvertedAmounts)
{
    const MoneyFormatGuard format{DollarFormat()};
    Connection connection;
    connection.setPath(MakeCurrentFinanceDb(std::string(TaggedLedgerSql) + TaggedLedgerRatesSql));
    connection.Open();
    ReportData report(connection);
    report.accounts().GetAccount(0)->Selected = true;
    report.setConvert(true);
    PlainReadWait wait;
    report.RunReport(EncodeDate(2025, 1, 1), EncodeDate(2025, 12, 31), wait);
    const SummaryTree tree = GroupRows(*report.result(), {GroupField::Tag, {}});
    std::string nets;
    // The children come in the tree's own order, not in SummaryNameOrder, so the untagged group is
    // last here, and its name is empty where the CSV writes "(no tag)".
    for (const int group : tree.node(SummaryTree::Root).children)
        nets += tree.node(group).name + " " + std::to_string(tree.node(group).net()) + "\n";
    // Each net is 5000 times the figure the unconverted CSV shows: -110 becomes -550000 and -13
    // becomes -65000.
    EXPECT_EQ(nets, "Tax -550000\ntrip -550000\n -65000\n");
    // The three groups add up to -1165000. The root differs by 500000, the row with both tags,
    // which it adds once.
    EXPECT_EQ(tree.node(SummaryTree::Root).net(), -665000);
}

// The tree is built once, before any narrowing, since result() afterwards holds just the opened
// rows. Tax and trip share a row, so a narrowing that piled up on the one before would leave 1 row
// where 2 are expected.
TEST_F(TagSummaryTest, ATagsLineOpensItsRows)
{
    const SummaryTree tree = GroupRows(*m_report->result(), {GroupField::Tag, {}});
    for (const int group : tree.node(SummaryTree::Root).children) {
        SCOPED_TRACE(tree.node(group).name);
        m_report->setNarrowing(SummaryNarrowing(tree, group, SummaryColumns::NetColumn));
        EXPECT_EQ(m_report->result()->rowCount(), static_cast<std::size_t>(tree.node(group).count));
        EXPECT_EQ(m_report->result()->total(), tree.node(group).net());
    }
}

} // namespace
} // namespace quillet::test
