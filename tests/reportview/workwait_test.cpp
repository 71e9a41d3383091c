/*
 * Puts the Escape key and progress reports to the test, once through a whole report run and twice
 * on a bare WorkWait. The key is posted to the event queue before the wait begins, so the wait
 * meets it while it handles events. The bare tests start no worker, so their own callbacks or the
 * test itself must call finish().
 */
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
    const std::string table = DumpTable(m_report->table());
    const std::string statement = m_report->DataSet().sql();
    const QLabel& total = ViewPart<QLabel>(*m_report, "FTotalLabel");
    const std::string label = total.text().toStdString();

    int fillings = 0;
    QObject::connect(m_report, &TQVReport::filling, m_report, [&fillings] { ++fillings; });
    // postEvent only queues the key, and postEvent takes ownership of the event. The run on the
    // next line is what delivers it.
    QCoreApplication::postEvent(m_report, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    Run(2009, 3, 1, 2009, 3, 31);
    EXPECT_EQ(fillings, 0);
    EXPECT_EQ(DumpTable(m_report->table()), table);
    EXPECT_EQ(m_report->DataSet().sql(), statement);
    EXPECT_TRUE(m_report->DataSet().IsOpen());
    EXPECT_EQ(m_report->Filter(), "TRANSCODE='Deposit'");
    EXPECT_EQ(total.text().toStdString(), label);
    EXPECT_EQ(m_report->result()->endDate(), EncodeDate(2009, 3, 3));

    // The same dates again without a key. This shows that the Escape was used up by the stopped
    // run, and that a run that completes does replace the table and clear the filter.
    Run(2009, 3, 1, 2009, 3, 31);
    EXPECT_EQ(fillings, 1);
    EXPECT_EQ(m_report->result()->endDate(), EncodeDate(2009, 3, 31));
    EXPECT_EQ(m_report->Filter(), "");
    EXPECT_NE(DumpTable(m_report->table()), table);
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
        // Readings go 0, 4, 8, and the third one calls finish(). A closing reading of 12 follows.
        // That call raises done to 16, yet the end is expected to get 12, the reading last shown.
        done += 4;
        if (shown.size() == 3)
            wait.finish();
    });
    std::vector<std::size_t> ended;
    wait.setEndShown([&](const ReadProgress& progress) {
        // After the last figure of the work, once.
        EXPECT_EQ(shown.size(), 4u);
        ended.push_back(progress.rowsRead);
    });
    wait.run([] {});
    // The last shows where the work ended.
    EXPECT_EQ(shown, (std::vector<std::size_t>{0, 4, 8, 12}));
    EXPECT_EQ(ended, std::vector<std::size_t>{12});
}

// Work stopped by Escape leaves nothing to take in, so its end is not shown.
TEST(WorkWaitProgress, StoppedWorkShowsNoEnd)
{
    WorkWait wait;
    QObject target;
    bool stopped = false;
    bool ended = false;
    wait.follow([] { return ReadProgress{3, 12}; });
    wait.setProgressShown([](const ReadProgress&) {});
    wait.setEndShown([&ended](const ReadProgress&) { ended = true; });
    QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    wait.run([&] {
        stopped = true;
        // Ends the wait from the stop callback, as a worker would on noticing the stop.
        wait.finish();
    });
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(ended);

    // The next run of the same wait, unstopped, shows its end again.
    stopped = false;
    wait.follow([] { return ReadProgress{12, 12}; });
    // Called before run(), so the wait starts with its work already done.
    wait.finish();
    wait.run([] {});
    EXPECT_TRUE(ended);
}

} // namespace
} // namespace quillet::test
