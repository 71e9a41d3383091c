#include "reportview/workwait.h"
#include "reportviewtesting.h"
#include "text/moneytext.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

namespace quillet::test {
namespace {

using WorkWaitTest = ReportTest;

TEST_F(WorkWaitTest, EscapeDuringARunKeepsTheEarlierReport)
{
    MakeReport(ShuffledTransactions(50));
    Select({"Cash", "Bank"});
    Run(2009, 3, 1, 2009, 3, 3);
    m_report->AddFilter("TRANSCODE", "Deposit", "OR");
    const std::string table = DumpTable(m_report->Table());
    const std::string statement = m_report->DataSet().sql();
    const QLabel& total = ViewPart<QLabel>(*m_report, "FTotalLabel");
    const std::string label = total.text().toStdString();

    QCoreApplication::postEvent(m_report, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    Run(2009, 3, 1, 2009, 3, 31);
    EXPECT_EQ(DumpTable(m_report->Table()), table);
    EXPECT_EQ(m_report->DataSet().sql(), statement);
    EXPECT_TRUE(m_report->DataSet().IsOpen());
    EXPECT_EQ(m_report->Filter(), "TRANSCODE='Deposit'");
    EXPECT_EQ(total.text().toStdString(), label);
    EXPECT_EQ(m_report->result()->endDate(), EncodeDate(2009, 3, 3));

    Run(2009, 3, 1, 2009, 3, 31);
    EXPECT_EQ(m_report->result()->endDate(), EncodeDate(2009, 3, 31));
    EXPECT_EQ(m_report->Filter(), "");
    EXPECT_NE(DumpTable(m_report->Table()), table);
}

TEST(WorkWaitProgress, ShowsHowFarTheWorkHasGotUntilItEnds)
{
    WorkWait wait;
    std::size_t done = 0;
    std::vector<std::size_t> shown;
    wait.follow([&done] { return ReadProgress{done, 12}; });
    wait.setProgressShown([&](const ReadProgress& progress) {
        shown.push_back(progress.rowsRead);
        EXPECT_EQ(progress.expectedRows, 12u);
        done += 4;
        if (shown.size() == 3)
            wait.finish();
    });
    wait.run([] {});
    // The last shows where the work ended.
    EXPECT_EQ(shown, (std::vector<std::size_t>{0, 4, 8, 12}));
}

} // namespace
} // namespace quillet::test
