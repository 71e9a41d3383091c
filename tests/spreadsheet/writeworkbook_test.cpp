/*
 * Runs WriteWorkbook into a memory buffer and checks three outcomes: a finished zip archive, a
 * stop, and an exception. The fixture holds the byte array and the buffer over it, so a test can
 * see whether a failed or stopped call left bytes behind. Tables of a million rows come from one
 * stored row shown repeatedly, which keeps the sheet's row limit cheap to reach.
 */
#include "output/fileerror.h"
#include "report/reportresult.h"
#include "spreadsheet/sheet.h"
#include "spreadsheet/summarysheet.h"
#include "spreadsheet/transactionssheet.h"
#include "spreadsheet/writeworkbook.h"
#include "support/moneyformatguard.h"
#include "text/moneytext.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace quillet {
namespace {

const std::vector<std::string> Columns = {"TRANSDATE",    "TRANSAMOUNT", "REALAMOUNT", "FROMACCOUNT",
                                          "TOACCOUNT",    "PAYEENAME",   "TRANSCODE",  "CATEGNAME",
                                          "SUBCATEGNAME", "NOTES"};

// A result of 'rows' rows, all showing the same stored row.
std::shared_ptr<const ReportResult> RepeatedRow(std::size_t rows)
{
    // The ten cells follow the ten Columns in order, and endRow closes the row. The result then
    // lists index 0 'rows' times, so a long table costs one 32-bit index per row and no further
    // cells.
    auto stored = std::make_shared<RowSet>(Columns);
    for (const char* cell : {"2024-01-02", "12.5", "-12.5", "Cash", "", "Shop", "Withdrawal", "", "", ""})
        stored->addCell(cell);
    stored->endRow();
    return std::make_shared<ReportResult>(
        std::make_shared<ShownRows>(ShownRows{stored, std::vector<std::uint32_t>(rows, 0)}),
        EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31));
}

class WriteWorkbookTest : public ::testing::Test
{
protected:
    WriteWorkbookTest() { m_buffer.open(QIODevice::WriteOnly); }

    bool write(const SheetWriter& sheet, bool stop = false)
    {
        const std::atomic<bool> stopped = stop;
        WorkbookAbout about;
        about.made = QDateTime(QDate(2024, 3, 15), QTime(9, 30));
        return WriteWorkbook({&sheet}, about, m_buffer, stopped);
    }

    // m_bytes must stay declared before m_buffer, which is built on its address and has to be
    // destroyed first.
    test::MoneyFormatGuard m_format{test::DollarFormat()};
    QByteArray m_bytes;
    QBuffer m_buffer{&m_bytes};
};

TEST_F(WriteWorkbookTest, WritesOneZipArchiveWithTheSheetsAndNothingWhenStopped)
{
    const TransactionsSheet transactions(RepeatedRow(10'000));
    const SummarySheet summary(
        {{"CATEGORY", "COUNT", "MONEY IN", "MONEY OUT", "NET"}, {}, {0, {"Total"}}, {}});
    const struct
    {
        const char* name;
        const SheetWriter& sheet;
        bool stop;
        // The four bytes that open a zip file's first entry; a stopped write must leave nothing,
        // so there the start is empty.
        std::string start;
    } cases[] = {
        {"transactions", transactions, false, "PK\x03\x04"},
        {"summary", summary, false, "PK\x03\x04"},
        {"transactions stopped", transactions, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the start before the bytes are cleared: otherwise the second archive would begin
        // at the offset where the first ended, and its first four bytes would not be the
        // signature.
        m_buffer.seek(0);
        m_bytes.clear();
        EXPECT_EQ(write(c.sheet, c.stop), !c.stop);
        EXPECT_EQ(m_bytes.left(4).toStdString(), c.start);
    }
}

TEST_F(WriteWorkbookTest, RefusesATableLongerThanASheetBeforeWritingAnything)
{
    // The header, the rows and the total fill a sheet of 1,048,576 rows exactly:
    // that table is taken, and then stopped rather than written.
    EXPECT_FALSE(write(TransactionsSheet(RepeatedRow(1'048'574)), true));
    // One row more makes 1 + 1,048,575 + 1 = 1,048,577, one over the sheet. Stop is not set here,
    // so the refusal can come only from the length.
    try {
        write(TransactionsSheet(RepeatedRow(1'048'575)));
        FAIL() << "not refused";
    } catch (const ESaveRefused& refusal) {
        EXPECT_STREQ(refusal.what(), "The report has 1048575 rows, more than the 1048574 a workbook's sheet "
                                     "holds. Save it as CSV, or narrow it first.");
    }
    // Holds for both calls above, the stopped one and the refused one.
    EXPECT_TRUE(m_bytes.isEmpty());
}

// A sheet writing past its last column, which the library refuses.
class PastTheLastColumn : public SheetWriter
{
public:
    std::string name() const override { return "Wide"; }
    bool write(Sheet& sheet, const std::atomic<bool>&) const override
    {
        // Columns count from 0, so SheetColumns itself is the first index outside the sheet.
        sheet.writeNumber(0, SheetColumns, 1.5);
        return true;
    }
};

TEST_F(WriteWorkbookTest, AFailureOfTheLibraryIsToldInItsOwnWords)
{
    try {
        write(PastTheLastColumn());
        FAIL() << "not refused";
    } catch (const EFileError& error) {
        EXPECT_STREQ(error.what(), "Worksheet row or column index out of range.");
    }
    EXPECT_TRUE(m_bytes.isEmpty());
}

} // namespace
} // namespace quillet
