/*
 * Checks how a summary tree reads as an item model: its rows, formatted cells and header, the
 * total row, and the order after sorting. Each test gets a tree from GroupRows over a report's
 * result and hands it to setTree; the sorting test reads it through a SummarySortModel. Where a
 * QAbstractItemModelTester is used, it is attached before setTree, so it also watches the change
 * of tree and ends the run at the first broken model rule.
 */
#include "analysistesting.h"
#include "reportviewtesting.h"

#include "analysis/summarymodel.h"
#include "analysis/summarysortmodel.h"

#include <QAbstractItemModelTester>
#include <QLabel>

namespace quillet::test {
namespace {

// The rows of a model, depth first, as "indent group|count|in|out|net".
std::string Dump(const QAbstractItemModel& model, const QModelIndex& parent = {},
                 const std::string& indent = "")
{
    std::string dump;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        dump += indent;
        // The column count comes from the model, so the two shares of the total follow the net
        // amount.
        for (int column = 0; column < model.columnCount(parent); ++column)
            dump +=
                (column > 0 ? "|" : "") + model.index(row, column, parent).data().toString().toStdString();
        dump += "\n";
        // Children are asked for under column 0, where Qt models by convention hang them.
        dump += Dump(model, model.index(row, 0, parent), indent + "  ");
    }
    return dump;
}

using SummaryModelTest = SummaryTest;

TEST_F(SummaryModelTest, GroupsThenTotalEqualToTheReports)
{
    SummaryModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Deposits bring 5,005.65 of the 5,156.15 that came in, which is 97.1%; the transfers' 150.50
    // make the other 2.9%.
    model.setTree(GroupRows(*report().result(), {GroupField::Type, GroupField::Year}));
    // Each group's money in and out as a part of the total's, which the view shows when asked.
    EXPECT_EQ(Dump(model), "Withdrawal|7|$0.00|-$1,001,368.41|-$1,001,368.41|0.0%|100.0%\n"
                           "  2024|7|$0.00|-$1,001,368.41|-$1,001,368.41|0.0%|100.0%\n"
                           "Deposit|4|$5,005.65|$0.00|$5,005.65|97.1%|0.0%\n"
                           "  2024|4|$5,005.65|$0.00|$5,005.65|97.1%|0.0%\n"
                           "Transfer|3|$150.50|-$75.25|$75.25|2.9%|0.0%\n"
                           "  2024|3|$150.50|-$75.25|$75.25|2.9%|0.0%\n"
                           "Total|14|$5,156.15|-$1,001,443.66|-$996,287.51|100.0%|100.0%\n");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Transaction type / Year"));
    EXPECT_EQ(ViewPart<QLabel>(report(), "FTotalLabel").text(), QStringLiteral("-$996,287.51"));
}

TEST_F(SummaryModelTest, SortingKeepsTheTotalLast)
{
    SummaryModel model;
    SummarySortModel sorted;
    sorted.setSourceModel(&model);
    QAbstractItemModelTester tester(&sorted, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setTree(GroupRows(*report().result(), {GroupField::Payee, {}}));
    struct Case
    {
        int column;
        Qt::SortOrder order;
        // The top rows in their shown order. By name descending, a plain sort would put Total
        // first, and by count descending its count would lead as well; "(no payee)" gets no such
        // place and moves with the order.
        const char* groups;
    };
    const Case cases[] = {
        {SummaryModel::GroupColumn, Qt::AscendingOrder, "(no payee),Café Luna,Employer,Shop,Total"},
        {SummaryModel::GroupColumn, Qt::DescendingOrder, "Shop,Employer,Café Luna,(no payee),Total"},
        {SummaryModel::NetColumn, Qt::AscendingOrder, "Shop,Café Luna,(no payee),Employer,Total"},
        {SummaryModel::CountColumn, Qt::DescendingOrder, "Shop,(no payee),Employer,Café Luna,Total"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + (c.order == Qt::AscendingOrder ? " up" : " down"));
        sorted.sort(c.column, c.order);
        QStringList groups;
        for (int row = 0; row < sorted.rowCount(); ++row)
            groups << sorted.index(row, 0).data().toString();
        EXPECT_EQ(groups.join(QLatin1Char(',')).toStdString(), c.groups);
    }
}

TEST(SummaryModelOverflow, ATreeWithoutSumsHasNoRows)
{
    const OwnSummaryReport own(OverflowingMoneyInSql);
    SummaryModel model;
    model.setTree(GroupRows(*own.report.result(), {GroupField::Month, {}}));
    // Not even the total row is there when the sums overflow.
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
} // namespace quillet::test
