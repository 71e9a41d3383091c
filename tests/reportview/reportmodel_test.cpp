/*
 * Attaches Qt's model tester to the grid's model and drives it through runs, filters and a failed
 * run, so that a wrong or missing change signal stops the test at once.
 */
#include "reportviewtesting.h"

#include "reportview/reportgrid.h"
#include "reportview/reportmodel.h"
#include "text/moneytext.h"

#include <QAbstractItemModelTester>

namespace quillet::test {
namespace {

using ModelTest = ReportTest;

TEST_F(ModelTest, StaysConsistentThroughRunsFiltersAndFailures)
{
    MakeReport(Transactions(R"(
        (1, 1, -1, 1, 'Deposit', 5, 'R', 'one', 1, NULL, '2009-03-01'),
        (2, 1, -1, 1, 'Withdrawal', 2, 'R', 'two', 2, NULL, '2009-03-02'),
        (3, 1, -1, 1, 'Deposit', 1, 'R', 'three', 1, NULL, '2009-03-03'),
        (4, 1, -1, 1, 'Deposit', NULL, 'R', 'no amount', 1, NULL, '2009-04-01'))"));
    QAbstractItemModel* model = ViewPart<ReportGrid>(*m_report, "FGrid").model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    // The model leaves out the header but counts the blank row, so an empty report has one row.
    EXPECT_EQ(model->rowCount(), 1);
    Select({"Cash"});
    Run(2009, 3, 1, 2009, 3, 31);
    EXPECT_EQ(model->rowCount(), 3);
    // Model row 0 is table row 1.
    EXPECT_EQ(model->index(0, 9).data().toString(), "one");
    EXPECT_EQ(model->index(1, 2).data().toString(), "-$2.00");
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "REAL AMOUNT");
    m_report->AddFilter("CATEGNAME", "Food", "AND");
    EXPECT_EQ(model->rowCount(), 2);
    m_report->AddFilter("NOTES", "none", "AND");
    EXPECT_EQ(model->rowCount(), 1);
    m_report->SetFilter("");
    // The range takes in the April row without an amount. Three good rows and the partly filled
    // one make four.
    EXPECT_THROW(Run(2009, 3, 1, 2009, 4, 30), EConvertError);
    EXPECT_EQ(model->rowCount(), 4);
    Run(2010, 1, 1, 2010, 1, 1);
    EXPECT_EQ(model->rowCount(), 1);
}

} // namespace
} // namespace quillet::test
