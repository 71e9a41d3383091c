/*
 * Checks how the summary's lines are divided into pages and where the printout puts ink on the
 * paper. The division is tested as plain numbers; the sheets are painted onto an image and the
 * share of non-white pixels is measured in boxes given in millimetres.
 */
#include "analysis/summaryprint.h"

#include "analysis/chartcolours.h"
#include "analysis/summarycharts.h"
#include "analysistesting.h"

#include <QChart>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace quillet::test {
namespace {

std::string PagesText(std::size_t lines)
{
    std::string text;
    for (const SummaryPageLines& page : SummaryPages(lines))
        text += std::to_string(page.first) + "+" + std::to_string(page.count) + " ";
    return text;
}

TEST(SummaryPages, FirstPageLeavesRoomForTheChart)
{
    struct Case
    {
        std::size_t lines;
        const char* pages;
    };
    // The counts sit on the page borders: 17 lines fill the first page and 35 each later one, so
    // 52 = 17 + 35 still fits two pages and 53 starts a third at index 52.
    const Case cases[] = {
        {1, "0+1 "}, {17, "0+17 "}, {18, "0+17 17+1 "}, {52, "0+17 17+35 "}, {53, "0+17 17+35 52+1 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        EXPECT_EQ(PagesText(c.lines), c.pages);
    }
}

// The share of the pixels inside a box of an A4 landscape sheet, in millimetres, that are not white.
double InkShare(const QImage& sheet, const QRectF& boxMm)
{
    const double pixelsPerMm = sheet.width() / 297.0;
    const QRect box(qRound(boxMm.left() * pixelsPerMm), qRound(boxMm.top() * pixelsPerMm),
                    qRound(boxMm.width() * pixelsPerMm), qRound(boxMm.height() * pixelsPerMm));
    int ink = 0;
    // QRect's bottom() and right() are the last row and column inside the box, so <= visits
    // exactly width times height pixels, the divisor below.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ink += sheet.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    return static_cast<double>(ink) / (box.width() * box.height());
}

using SummaryPrintoutTest = SummaryTest;

TEST_F(SummaryPrintoutTest, SheetsKeepTheTableAndChartWithinThePaperMargins)
{
    const SummaryTree tree = GroupRows(*report().result(), {GroupField::Month, GroupField::Payee});
    SummaryPrintout printout(
        QStringLiteral("Summary"), tree, tree.depthFirst(),
        std::unique_ptr<QChart>(
            MakeReportChart(ChartKind::MonthlyFlow, *report().result(), tree, ChartColours::forPaper())));
    ASSERT_EQ(printout.pageCount(), 2);
    for (const int number : {1, 2}) {
        SCOPED_TRACE(number);
        // 72 dots per inch.
        QImage sheet(842, 595, QImage::Format_RGB32);
        sheet.setDotsPerMeterX(2835);
        sheet.setDotsPerMeterY(2835);
        sheet.fill(Qt::white);
        {
            // The inner block ends the painter before the sheet's pixels are read.
            QPainter painter(&sheet);
            printout.paintSheet(painter, number);
        }
        // The strips are 9.5 mm wide, half a millimetre short of where the title's box begins,
        // which leaves room for rounding to whole pixels.
        for (const QRectF& margin : {QRectF(0, 0, 297, 9.5), QRectF(0, 0, 9.5, 210),
                                     QRectF(287.5, 0, 9.5, 210), QRectF(0, 200.5, 297, 9.5)})
            EXPECT_EQ(InkShare(sheet, margin), 0.0);
        // The title line, the chart on the first page only, the table below.
        EXPECT_GT(InkShare(sheet, QRectF(10, 10, 100, 8)), 0.02);
        const double chartInk = InkShare(sheet, QRectF(10, 22, 277, 70));
        EXPECT_TRUE(number == 1 ? chartInk > 0.02 : chartInk > 0.0) << chartInk;
    }
}

} // namespace
} // namespace quillet::test
