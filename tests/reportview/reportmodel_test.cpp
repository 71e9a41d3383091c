/*
 * Drives the grid's model through runs, stacked filters, a run that throws and an empty range,
 * while Qt's own model tester listens to its signals. The tester reports breaches through the Qt
 * log, so a message handler gathers them in a static list and the test ends by requiring that list
 * to be empty. Row 0 of the model is the first data row, and column titles come from headerData.
 */
#include "reportviewtesting.h"

#include "reportview/reportgrid.h"
#include "reportview/reportmodel.h"
#include "text/moneytext.h"

#include <QAbstractItemModelTester>

namespace quillet::test {
namespace {

// Collects what the model tester complains about.
class TesterWarnings
{
public:
    TesterWarnings() { s_previous = qInstallMessageHandler(&TesterWarnings::handle); }
    ~TesterWarnings() { qInstallMessageHandler(s_previous); }
    static QStringList& texts()
    {
        static QStringList list;
        return list;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // Messages of other categories go on to the handler that was installed before, so
        // unrelated Qt warnings still show up in the test output.
        if (QByteArray(context.category).startsWith("qt.modeltest"))
            texts().append(message);
        else if (s_previous)
            s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
};

using ModelTest = ReportTest;

TEST_F(ModelTest, StaysConsistentThroughRunsFiltersAndFailures)
{
    MakeReport(Transactions(R"(
        (1, 1, -1, 1, 'Deposit', 5, 'R', 'one', 1, NULL, '2009-03-01'),
        (2, 1, -1, 1, 'Withdrawal', 2, 'R', 'two', 2, NULL, '2009-03-02'),
        (3, 1, -1, 1, 'Deposit', 1, 'R', 'three', 1, NULL, '2009-03-03'),
        (4, 1, -1, 1, 'Deposit', NULL, 'R', 'no amount', 1, NULL, '2009-04-01'))"));
    TesterWarnings warnings;
    TesterWarnings::texts().clear();
    QAbstractItemModel* model = ViewPart<ReportGrid>(*m_report, "FGrid").model();
    // Declared after the collector, so the handler is in place before the tester makes its first
    // checks and until it is destroyed.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Warning);

    // An empty result still gives one row, which is why the counts below never reach 0.
    EXPECT_EQ(model->rowCount(), 1);
    Select({"Cash"});
    Run(2009, 3, 1, 2009, 3, 31);
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->index(0, 9).data().toString(), "one");
    EXPECT_EQ(model->index(1, 2).data().toString(), "-$2.00");
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "REAL AMOUNT");
    m_report->AddFilter("CATEGNAME", "Food", "AND");
    EXPECT_EQ(model->rowCount(), 2);
    m_report->AddFilter("NOTES", "none", "AND");
    EXPECT_EQ(model->rowCount(), 1);
    m_report->SetFilter("");
    // The April row has a NULL amount, so this run throws; its four rows are in the model all the
    // same.
    EXPECT_THROW(Run(2009, 3, 1, 2009, 4, 30), EConvertError);
    EXPECT_EQ(model->rowCount(), 4);
    Run(2010, 1, 1, 2010, 1, 1);
    EXPECT_EQ(model->rowCount(), 1);

    EXPECT_TRUE(TesterWarnings::texts().isEmpty()) << TesterWarnings::texts().join('\n').toStdString();
}

} // namespace
} // namespace quillet::test
