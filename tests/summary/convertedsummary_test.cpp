// The summary of converted amounts: one set of groups in the base currency,
// each figure the exact sum of its rows' rounded amounts.
#include "conversioncases.h"

#include "summary/summarycsv.h"
#include "summary/summarytree.h"

#include <gtest/gtest.h>

namespace quillet::test {
namespace {

TEST_F(ConversionTest, SummaryAddsTheConvertedAmountsInTheBaseCurrency)
{
    for (const bool own : {false, true}) {
        SCOPED_TRACE(own ? "each account in its own currency" : "as entered");
        ReportData& report = RunConverting(ConvertingSql, {"Cash", "Bank", "Savings", "Card"}, true);
        report.setOwnCurrencies(own);
        const SummaryTree tree = GroupShownRows(*report.result(), {GroupField::Account, {}});
        EXPECT_TRUE(tree.hasTotal());
        EXPECT_EQ(SummaryCsvBlock(tree, tree.depthFirst()),
                  "LEVEL,\"FROM ACCOUNT\",COUNT,\"MONEY IN\",\"MONEY OUT\",NET\r\n"
                  "\"from account\",Bank,1,€0.00,-€6.20,-€6.20\r\n"
                  "\"from account\",Card,1,€0.00,-€11.50,-€11.50\r\n"
                  "\"from account\",Cash,1,€0.00,-€5.55,-€5.55\r\n"
                  "\"from account\",Savings,5,€46.00,-€119.05,-€73.05\r\n"
                  "total,Total,8,€46.00,-€142.30,-€96.30\r\n");
        EXPECT_EQ(tree.node(SummaryTree::Root).net(), report.result()->convertedTotal());
    }
}

} // namespace
} // namespace quillet::test
