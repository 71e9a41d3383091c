#include "output/fileerror.h"
#include "overtime/overtimesheet.h"
#include "report/reportresult.h"
#include "reporttesting.h"
#include "spreadsheet/writeworkbook.h"

#include <QBuffer>

namespace quillet::test {
namespace {

class OverTimeSheetTest : public ReportDataTest
{
protected:
    // The grid of one type by month from the first day of startYear to January 2024, as a workbook.
    QByteArray workbookFrom(int startYear)
    {
        EXPECT_EQ(Run(startYear, 1, 1, 2024, 1, 31), ReportData::RunOutcome::Filled);
        const OverTimeSheet sheet(
            BuildOverTime(*m_report->result(), OverTimeRows::Type, OverTimePeriod::Month),
            OverTimeFigure::Net, m_report->result()->format());
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        const std::atomic<bool> stop = false;
        WorkbookAbout about;
        about.made = QDateTime(QDate(2024, 3, 15), QTime(9, 30));
        WriteWorkbook({&sheet}, about, buffer, stop);
        return bytes;
    }
};

TEST_F(OverTimeSheetTest, AGridWiderThanASheetIsRefusedBeforeAnythingIsWritten)
{
    MakeReport(Transactions("(1, 1, -1, 1, 'Withdrawal', 12.5, 'R', 'a', 1, 1, '2024-01-09')"));
    Select({"Cash"});
    // The type's column, 16,381 months from January 659 and Total and Average fill a sheet's 16,384 columns.
    EXPECT_EQ(workbookFrom(659).left(4).toStdString(), "PK\x03\x04");
    QByteArray written;
    try {
        written = workbookFrom(658);
        FAIL() << "not refused";
    } catch (const ESaveRefused& refusal) {
        EXPECT_STREQ(refusal.what(),
                     "The grid has 16396 columns, more than the 16384 a workbook's sheet holds. "
                     "Save it as CSV, or choose longer periods.");
    }
    EXPECT_TRUE(written.isEmpty());
}

} // namespace
} // namespace quillet::test
