/*
 * Turns small report tables into CSV text, and single money values into plain numbers, and
 * compares the result with exact strings. The table tests fill a RowSet cell by cell, pair it with
 * a list of row indexes in ShownRows, and wrap that in a ReportResult for the ReportTable being
 * written. A MoneyFormatGuard comes first in each test or case, because the expected text depends
 * on the money format in force. The large export goes to a QIODevice that notes the size of each
 * write, so its blocks can be checked as well as its bytes.
 */
#include "output/reportcsv.h"
#include "report/reporttable.h"
#include "support/moneyformatguard.h"
#include "support/reportcsvtext.h"
#include "text/moneytext.h"

#include <QIODevice>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace quillet {
namespace {

const std::vector<std::string> Columns = {"TRANSDATE",    "TRANSAMOUNT", "REALAMOUNT", "FROMACCOUNT",
                                          "TOACCOUNT",    "PAYEENAME",   "TRANSCODE",  "CATEGNAME",
                                          "SUBCATEGNAME", "NOTES"};

// Both rows differ only in their two amounts. Cells must follow the order of Columns, ten to a
// row, before endRow closes it. The comma in the payee forces quotes, and 0.004 tests an amount
// that rounds to zero.
std::shared_ptr<const ShownRows> TwoRows()
{
    auto rows = std::make_shared<RowSet>(Columns);
    for (const auto& [amount, real] : {std::pair{"1234.5", "-1234.5"}, std::pair{"0.004", "0.0"}}) {
        for (const char* cell :
             {"2024-01-02", amount, real, "Cash", "", "Shop, Ltd", "Withdrawal", "", "", ""})
            rows->addCell(cell);
        rows->endRow();
    }
    return std::make_shared<ShownRows>(ShownRows{rows, {0, 1}});
}

TEST(PlainNumberCsv, WritesAmountsAsSpreadsheetNumbersAndEverythingElseAsShown)
{
    struct Case
    {
        const char* name;
        TMoneyFormat format;
        const char* shown;
        const char* plain;
    };
    const TMoneyFormat euro = test::EuroFormat();
    // Quotes follow the text of a cell, not its column: $1,234.50 and 0,00€ hold a comma and are
    // quoted, while $0.00 is not. The plain text is the same for both formats.
    const Case cases[] = {
        {"dollar", test::DollarFormat(),
         "2024-01-02,\"$1,234.50\",\"-$1,234.50\",Cash,,\"Shop, Ltd\",Withdrawal,,,\r\n"
         "2024-01-02,$0.00,$0.00,Cash,,\"Shop, Ltd\",Withdrawal,,,\r\n",
         "2024-01-02,1234.50,-1234.50,Cash,,\"Shop, Ltd\",Withdrawal,,,\r\n"
         "2024-01-02,0.00,0.00,Cash,,\"Shop, Ltd\",Withdrawal,,,\r\n"},
        {"euro with a decimal comma", euro,
         "2024-01-02,\"1.234,50€\",\"-1.234,50€\",Cash,,\"Shop, Ltd\",Withdrawal,,,\r\n"
         "2024-01-02,\"0,00€\",\"0,00€\",Cash,,\"Shop, Ltd\",Withdrawal,,,\r\n",
         "2024-01-02,1234.50,-1234.50,Cash,,\"Shop, Ltd\",Withdrawal,,,\r\n"
         "2024-01-02,0.00,0.00,Cash,,\"Shop, Ltd\",Withdrawal,,,\r\n"},
    };
    const std::string header = "DATE,AMOUNT,\"REAL AMOUNT\",\"FROM ACCOUNT\",\"TO "
                               "ACCOUNT\",PAYEE,CODE,CATEGORY,SUBCATEGORY,NOTES\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::MoneyFormatGuard format(c.format);
        const ReportTable table(std::make_shared<const ReportResult>(TwoRows(), 0, 0));
        // Without a second argument the amounts come out as shown, so this and the next check
        // expect the same text.
        EXPECT_EQ(test::ReportCsvText(table), header + c.shown);
        EXPECT_EQ(test::ReportCsvText(table, CsvAmounts::AsShown), header + c.shown);
        EXPECT_EQ(test::ReportCsvText(table, CsvAmounts::Plain), header + c.plain);
    }
}

TEST(PlainNumberCsv, AnEmptyReportKeepsItsEmptyRow)
{
    const test::MoneyFormatGuard format(test::DollarFormat());
    // The row set still holds two rows, but the empty index list shows none of them. What remains
    // under the header is one line of nine commas, which is ten empty cells.
    const ReportTable table(std::make_shared<const ReportResult>(
        std::make_shared<ShownRows>(ShownRows{TwoRows()->rows, {}}), 0, 0));
    EXPECT_EQ(test::ReportCsvText(table, CsvAmounts::Plain),
              "DATE,AMOUNT,\"REAL AMOUNT\",\"FROM ACCOUNT\",\"TO "
              "ACCOUNT\",PAYEE,CODE,CATEGORY,SUBCATEGORY,NOTES\r\n"
              ",,,,,,,,,\r\n");
}

// Records the size of every write, and refuses writes once told to.
class CountingDevice : public QIODevice
{
public:
    // The device opens itself, since QIODevice turns away writes to a device that is not open.
    explicit CountingDevice(bool failing) : m_failing(failing) { open(QIODevice::WriteOnly); }
    std::vector<qint64> writes;
    std::string bytes;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        // The size is noted before the refusal, so a refused write is counted too; the test of the
        // full disk relies on that.
        writes.push_back(size);
        if (m_failing)
            return -1;
        bytes.append(data, static_cast<std::size_t>(size));
        return size;
    }

private:
    bool m_failing;
};

// A million-row export is never held whole: it goes out in blocks, and stops
// at the first one the file refuses (a full disk).
TEST(ReportCsv, ALargeTableGoesOutInBlocksAndStopsAtAFailedOne)
{
    const test::MoneyFormatGuard format(test::DollarFormat());
    auto rows = std::make_shared<RowSet>(Columns);
    // Each line comes to 450 bytes, 400 of them the note, so 12000 rows make about 5.4 million
    // bytes. That is over the 4 MiB checked below and needs at least six blocks of the permitted
    // size.
    constexpr int RowCount = 12000;
    const std::string note(400, 'n');
    std::vector<std::uint32_t> order;
    for (int row = 0; row < RowCount; ++row) {
        for (const char* cell :
             {"2024-01-02", "1", "-1", "Cash", "", "Shop", "Withdrawal", "", "", note.c_str()})
            rows->addCell(cell);
        rows->endRow();
        order.push_back(static_cast<std::uint32_t>(row));
    }
    const ReportTable table(
        std::make_shared<const ReportResult>(std::make_shared<ShownRows>(ShownRows{rows, order}), 0, 0));

    CountingDevice file(false);
    WriteReportCsv(table, CsvAmounts::AsShown, file);
    const std::string line = "2024-01-02,$1.00,-$1.00,Cash,,Shop,Withdrawal,,," + note + "\r\n";
    ASSERT_GT(file.bytes.size(), 4u << 20);
    EXPECT_EQ(file.bytes.substr(file.bytes.size() - line.size()), line);
    // The extra line end is the header's.
    EXPECT_EQ(std::count(file.bytes.begin(), file.bytes.end(), '\n'), RowCount + 1);
    EXPECT_GT(file.writes.size(), 4u);
    // A block may pass 1 MiB by up to 1024 bytes, which is more than one 450-byte line.
    for (const qint64 size : file.writes)
        EXPECT_LE(size, (1 << 20) + 1024);

    CountingDevice full(true);
    WriteReportCsv(table, CsvAmounts::AsShown, full);
    // The single entry is the refused write itself; a second would mean that writing went on after
    // the failure.
    EXPECT_EQ(full.writes.size(), 1u);
}

// Rounded half to even to the currency's own digits (its SCALE), else to the
// locale's but never below the cents.
TEST(PlainMoneyText, RoundsLikeTheShownTextToTheCurrencyDigits)
{
    struct Case
    {
        Money value;
        int digits;
        // Empty means that the currency gives no scale, which is not the same as a scale of 0:
        // 12345000 with two locale digits gives 1234.50 when empty, but 1234 with 0.
        std::optional<std::uint8_t> scaleDigits;
        const char* text;
    };
    // Money counts ten-thousandths, so 12345000 is 1234.5. At scale 0 that half goes down to the
    // even 1234, while 1235.5 goes up to 1236. A value of -49 is -0.0049 and gives 0.00 without a
    // minus sign.
    const Case cases[] = {
        {-12345000, 2, {}, "-1234.50"}, {0, 2, {}, "0.00"},
        {-49, 2, {}, "0.00"},           {1234567890000, 2, {}, "123456789.00"},
        {12345000, 2, 0, "1234"},       {12355000, 2, 0, "1236"},
        {12345000, 0, {}, "1234.50"},   {-22806900, 0, 2, "-2280.69"},
        {-125, 3, {}, "-0.012"},        {5, 2, 4, "0.0005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TMoneyFormat format = test::DollarFormat();
        format.CurrencyDigits = static_cast<std::uint8_t>(c.digits);
        format.ScaleDigits = c.scaleDigits;
        // A comma as the decimal mark shows that the plain text keeps its point whatever the
        // format says.
        format.DecimalMark = ",";
        const test::MoneyFormatGuard guard(format);
        EXPECT_EQ(PlainMoneyText(c.value), c.text);
    }
}

} // namespace
} // namespace quillet
