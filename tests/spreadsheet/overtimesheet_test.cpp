/*
 * Checks two properties of the over-time grid as a workbook: the column limit of a sheet and the
 * number format of each amount. The first test builds workbooks in memory and looks only at their
 * opening bytes or at the refusal. The second saves a real file, because the helpers read it back
 * through an outside unzip program and parse its XML themselves. That way the written formats are
 * compared without using the program's own code to read them.
 */
#include "currencycases.h"
#include "reporttesting.h"

#include "output/fileerror.h"
#include "report/reportresult.h"
#include "spreadsheet/overtimesheet.h"
#include "spreadsheet/writeworkbook.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>

#include <map>

namespace quillet::test {
namespace {

// A part of the workbook file as a reader of zip archives gives it.
QByteArray WorkbookPart(const QString& path, const QString& part)
{
    // Needs unzip on the path. The -p option sends the part's bytes to standard output, and -1
    // waits without a time limit.
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, part});
    EXPECT_TRUE(unzip.waitForFinished(-1));
    return unzip.readAllStandardOutput();
}

// The number format of every cell of the workbook's first sheet that has one, by its reference such as "B3".
std::map<std::string, std::string> NumberFormats(const QString& path)
{
    // Two steps lead from a cell to its format. The cell's "s" is a position in styleCodes, which
    // gives a format id, and codes turns that id into text. With s="2", the third xf of cellXfs
    // decides.
    std::map<int, std::string> codes;
    std::vector<int> styleCodes;
    QXmlStreamReader styles(WorkbookPart(path, QStringLiteral("xl/styles.xml")));
    bool inCellStyles = false;
    while (!styles.atEnd()) {
        const QXmlStreamReader::TokenType token = styles.readNext();
        // Style sheets hold xf elements in cellStyleXfs too. Counting those would shift the
        // positions in styleCodes, so only the ones between the start and end of cellXfs are
        // taken.
        if (token == QXmlStreamReader::EndElement && styles.name() == QStringLiteral("cellXfs"))
            inCellStyles = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = styles.attributes();
        if (styles.name() == QStringLiteral("numFmt"))
            codes[attributes.value(QStringLiteral("numFmtId")).toInt()] =
                attributes.value(QStringLiteral("formatCode")).toString().toStdString();
        else if (styles.name() == QStringLiteral("cellXfs"))
            inCellStyles = true;
        else if (inCellStyles && styles.name() == QStringLiteral("xf"))
            styleCodes.push_back(attributes.value(QStringLiteral("numFmtId")).toInt());
    }
    std::map<std::string, std::string> formats;
    QXmlStreamReader sheet(WorkbookPart(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    while (!sheet.atEnd())
        if (sheet.readNext() == QXmlStreamReader::StartElement && sheet.name() == QStringLiteral("c")) {
            // A cell without "s" reads as 0, the first style. Built-in formats have no numFmt
            // element, so cells using them are left out of the map.
            const int style = sheet.attributes().value(QStringLiteral("s")).toInt();
            if (style < static_cast<int>(styleCodes.size()) && codes.count(styleCodes[std::size_t(style)]))
                formats[sheet.attributes().value(QStringLiteral("r")).toString().toStdString()] =
                    codes[styleCodes[std::size_t(style)]];
        }
    return formats;
}

// Adds the step from a finished report to workbook bytes in a buffer, so that the width test needs
// no file.
class OverTimeSheetTest : public ReportDataTest
{
protected:
    // The grid of one type by month from the first day of startYear to January 2024, as a workbook.
    QByteArray workbookFrom(int startYear)
    {
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void.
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
    // From January 659 to January 2024 is 1365 years of 12 months and one more, 16,381. The four
    // bytes expected are the signature that opens a zip archive. One transaction is enough, as the
    // columns follow the run's dates and not the rows.
    Select({"Cash"});
    // The type's column, 16,381 months from January 659 and Total and Average fill a sheet's 16,384 columns.
    EXPECT_EQ(workbookFrom(659).left(4).toStdString(), "PK\x03\x04");
    QByteArray written;
    try {
        // One year earlier adds 12 months: 16,393 and the three other columns make the 16,396 of
        // the message.
        written = workbookFrom(658);
        FAIL() << "not refused";
    } catch (const ESaveRefused& refusal) {
        EXPECT_STREQ(refusal.what(),
                     "The grid has 16396 columns, more than the 16384 a workbook's sheet holds. "
                     "Save it as CSV, or choose longer periods.");
    }
    EXPECT_TRUE(written.isEmpty());
}

// The workbook's amounts each in its currency's number format, the currency headings without figures.
TEST_F(CurrencyReportTest, TheSheetWritesEachCurrencyInItsOwnNumberFormat)
{
    ReportData& report = RunCurrencyReport(DollarAndEuro, {"Cash", "Savings"}, true);
    const OverTimeSheet sheet(BuildOverTime(*report.result(), OverTimeRows::Account, OverTimePeriod::Month),
                              OverTimeFigure::Net, report.result()->format());
    const QString path = QString::fromStdString(::testing::TempDir() + "/currencies.xlsx");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    WorkbookAbout about;
    about.made = QDateTime(QDate(2024, 3, 15), QTime(9, 30));
    const std::atomic<bool> stop = false;
    ASSERT_TRUE(WriteWorkbook({&sheet}, about, file, stop));
    // Closed before unzip opens the path, so that everything buffered has reached the file.
    file.close();

    // The part after the semicolon is for negative amounts, shown in red with the sign in front.
    // The dollar sign leads the digits and the euro sign follows them.
    const std::string dollars = "\"$\"#,##0.00;[Red]-\"$\"#,##0.00";
    const std::string euros = "#,##0.00\"€\";[Red]-#,##0.00\"€\"";
    std::map<std::string, std::string> expected;
    // Lines 3 and 4 are Cash and the dollars' Total, 6 and 7 Savings and the euros' Total.
    for (const char* column : {"B", "C", "D"}) {
        for (const char* row : {"3", "4"})
            expected[std::string(column) + row] = dollars;
        for (const char* row : {"6", "7"})
            expected[std::string(column) + row] = euros;
    }
    EXPECT_EQ(NumberFormats(path), expected);
}

} // namespace
} // namespace quillet::test
