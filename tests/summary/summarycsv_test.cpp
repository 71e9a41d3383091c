/*
 * Turns grouped report rows into CSV and compares the whole block, down to quoting and line ends.
 * Each test builds a tree from the report's result, then hands SummaryCsvBlock the tree and a list
 * of node ids, which decides the order of the lines. Amounts come either formatted as money or as
 * plain numbers, and both forms are checked on the same kind of data.
 */
#include "summarytesting.h"

#include "report/reportresult.h"
#include "summary/summarycsv.h"
#include "summary/summarytree.h"

#include <algorithm>

namespace quillet::test {
namespace {

using SummaryCsvTest = SummaryDataTest;

TEST_F(SummaryCsvTest, CsvHasOneLinePerGroupAndTheTotal)
{
    const SummaryTree tree = GroupRows(*report().result(), {GroupField::Category, {}});
    // Food holds transactions 1, 3, 13 and 15: out 12.34 + 0.01 + 18.20 = 30.55, in 5.55, net
    // -25.00. The transfer between Cash and Bank counts as a row without a category but adds
    // nothing to either side, so that group has 4 rows and only three amounts. Formatted amounts
    // from a thousand up contain a comma and are therefore quoted.
    EXPECT_EQ(SummaryCsvBlock(tree, tree.depthFirst()),
              "LEVEL,CATEGORY,SUBCATEGORY,COUNT,\"MONEY IN\",\"MONEY OUT\",NET\r\n"
              "category,Food,,4,$5.55,-$30.55,-$25.00\r\n"
              "sub-category,Food,Groceries,2,$5.55,-$12.34,-$6.79\r\n"
              "sub-category,Food,Dining,1,$0.00,-$0.01,-$0.01\r\n"
              "sub-category,Food,\"(no sub-category)\",1,$0.00,-$18.20,-$18.20\r\n"
              "category,Income,,3,\"$5,000.10\",$0.00,\"$5,000.10\"\r\n"
              "category,Bills,,3,$0.00,\"-$1,001,334.56\",\"-$1,001,334.56\"\r\n"
              "sub-category,Bills,Power,2,$0.00,\"-$1,000,100.00\",\"-$1,000,100.00\"\r\n"
              "sub-category,Bills,Water,1,$0.00,\"-$1,234.56\",\"-$1,234.56\"\r\n"
              "category,\"(no category)\",,4,$150.50,-$78.55,$71.95\r\n"
              "total,Total,,14,\"$5,156.15\",\"-$1,001,443.66\",\"-$996,287.51\"\r\n");
}

TEST_F(SummaryCsvTest, CsvFollowsTheGivenOrderAndLevels)
{
    const SummaryTree tree = GroupRows(*report().result(), {GroupField::Year, GroupField::Account});
    std::vector<int> order = tree.depthFirst();
    // Reversed, the accounts come before their year, yet each line still names its year. The total
    // is not among the ids and stays last.
    std::reverse(order.begin(), order.end());
    EXPECT_EQ(SummaryCsvBlock(tree, order),
              "LEVEL,YEAR,\"FROM ACCOUNT\",COUNT,\"MONEY IN\",\"MONEY OUT\",NET\r\n"
              "\"from account\",2024,Savings,1,$150.50,$0.00,$150.50\r\n"
              "\"from account\",2024,Bank,7,\"$5,000.10\",\"-$1,001,409.81\",\"-$996,409.71\"\r\n"
              "\"from account\",2024,Cash,6,$5.55,-$33.85,-$28.30\r\n"
              "year,2024,,14,\"$5,156.15\",\"-$1,001,443.66\",\"-$996,287.51\"\r\n"
              "total,Total,,14,\"$5,156.15\",\"-$1,001,443.66\",\"-$996,287.51\"\r\n");
}

TEST_F(SummaryCsvTest, PlainCsvNamesTheLevelOfEveryLineSoOneLevelSumsToTheTotal)
{
    const SummaryTree tree = GroupRows(*report().result(), {GroupField::Category, {}});
    // The category lines alone give the total: -25.00 + 5000.10 - 1001334.56 + 71.95 = -996287.51.
    // Adding the sub-category lines as well would count Food and Bills twice, which is why LEVEL
    // is there to filter on.
    const std::string block = SummaryCsvBlock(tree, tree.depthFirst(), CsvAmounts::Plain);
    EXPECT_EQ(block, "LEVEL,CATEGORY,SUBCATEGORY,COUNT,\"MONEY IN\",\"MONEY OUT\",NET\r\n"
                     "category,Food,,4,5.55,-30.55,-25.00\r\n"
                     "sub-category,Food,Groceries,2,5.55,-12.34,-6.79\r\n"
                     "sub-category,Food,Dining,1,0.00,-0.01,-0.01\r\n"
                     "sub-category,Food,\"(no sub-category)\",1,0.00,-18.20,-18.20\r\n"
                     "category,Income,,3,5000.10,0.00,5000.10\r\n"
                     "category,Bills,,3,0.00,-1001334.56,-1001334.56\r\n"
                     "sub-category,Bills,Power,2,0.00,-1000100.00,-1000100.00\r\n"
                     "sub-category,Bills,Water,1,0.00,-1234.56,-1234.56\r\n"
                     "category,\"(no category)\",,4,150.50,-78.55,71.95\r\n"
                     "total,Total,,14,5156.15,-1001443.66,-996287.51\r\n");
}

TEST(SummaryPlainCsv, WritesAmountsAsPlainNumbersAndNamesQuotedAsShown)
{
    // Payee 5 has a comma and quotes in the name, payee 3 an empty name. The ids 1 to 4 are
    // already taken by SummaryNamesSql, which is inserted first.
    const OwnSummaryData own(R"sql(
INSERT INTO PAYEE_V1 (PAYEEID, PAYEENAME) VALUES (5, 'Smith, "Jo"');
INSERT INTO CHECKINGACCOUNT_V1 (TRANSID, ACCOUNTID, TOACCOUNTID, PAYEEID, TRANSCODE, TRANSAMOUNT, STATUS,
  CATEGID, TRANSDATE) VALUES
  (1, 1, -1, 5, 'Withdrawal', 1234567.8, 'R', 1, '2024-01-01'),
  (2, 1, -1, 5, 'Deposit', 0.05, 'R', 1, '2024-01-02'),
  (3, 2, -1, 3, 'Withdrawal', 0.5, 'R', 1, '2024-01-03');
)sql");
    const SummaryTree tree = GroupRows(*own.report->result(), {GroupField::Payee, {}});
    // The name is quoted for its comma and its inner quotes are doubled. Plain amounts have two
    // decimals and no separators, so 1234567.8 becomes 1234567.80 and needs no quotes.
    EXPECT_EQ(SummaryCsvBlock(tree, tree.depthFirst(), CsvAmounts::Plain),
              "LEVEL,PAYEE,COUNT,\"MONEY IN\",\"MONEY OUT\",NET\r\n"
              "payee,\"Smith, \"\"Jo\"\"\",2,0.05,-1234567.80,-1234567.75\r\n"
              "payee,\"(no payee)\",1,0.00,-0.50,-0.50\r\n"
              "total,Total,3,0.05,-1234568.30,-1234568.25\r\n");
    // The same tree with formatted amounts: only the amount cells differ.
    EXPECT_EQ(SummaryCsvBlock(tree, tree.depthFirst()),
              "LEVEL,PAYEE,COUNT,\"MONEY IN\",\"MONEY OUT\",NET\r\n"
              "payee,\"Smith, \"\"Jo\"\"\",2,$0.05,\"-$1,234,567.80\",\"-$1,234,567.75\"\r\n"
              "payee,\"(no payee)\",1,$0.00,-$0.50,-$0.50\r\n"
              "total,Total,3,$0.05,\"-$1,234,568.30\",\"-$1,234,568.25\"\r\n");
}

} // namespace
} // namespace quillet::test
