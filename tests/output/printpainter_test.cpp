/*
 * Checks how laid-out report pages turn into marks on paper. The tests that draw or wrap text
 * build rows, run LayoutPages with a fixed clock and give the first page to PagePainter. Results
 * are read back from the pixels of a QImage, from the texts caught by a recorder, or from lines()
 * with nothing painted. Layout positions are in hundredths of a millimetre while the pixel helpers
 * take millimetres, so values are scaled on the way.
 */
#include "output/printpainter.h"

#include "printfixtures.h"
#include "support/longamounts.h"
#include "support/textrecorder.h"
#include "text/moneytext.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>

namespace quillet {
namespace {

using test::PrintRow;
using test::TableRows;

// Resolution of the test bitmap: one millimetre is 200 / 25.4, about 7.87 pixels.
constexpr int Dpi = 200;

// Passed to LayoutPages as a function in place of a real clock, so the pages do not depend on the
// day of the run.
DateValue FixedMoment()
{
    return EncodeDate(2024, 3, 5);
}

QImage BlankPaper()
{
    QImage image(qRound(PaperWidth / 2540.0 * Dpi), qRound(PaperHeight / 2540.0 * Dpi), QImage::Format_RGB32);
    // QImage keeps its resolution in dots per metre, so 200 dpi becomes 7874. Without it, sizes
    // taken from the painter's device would not match the pixel positions computed here.
    image.setDotsPerMeterX(qRound(Dpi / 0.0254));
    image.setDotsPerMeterY(qRound(Dpi / 0.0254));
    image.fill(Qt::white);
    return image;
}

QPoint Px(double xMm, double yMm)
{
    // The cast cuts towards zero and so picks the pixel that contains the point: 34 mm is 267.7
    // pixels and gives 267.
    return QPoint(static_cast<int>(xMm / 25.4 * Dpi), static_cast<int>(yMm / 25.4 * Dpi));
}

QString ColourAt(const QImage& image, double xMm, double yMm)
{
    return QColor(image.pixel(Px(xMm, yMm))).name();
}

// Whether some pixel inside the box is close to the pure colour (text is smoothed at its edges).
bool HasInk(const QImage& image, double leftMm, double topMm, double widthMm, double heightMm, QColor ink)
{
    // A QRect made from two points includes both, hence the <= in the loops. The box must lie on
    // the image, as pixel() has no valid answer outside it.
    const QRect box(Px(leftMm, topMm), Px(leftMm + widthMm, topMm + heightMm));
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c(image.pixel(x, y));
            if (std::abs(c.red() - ink.red()) < 40 && std::abs(c.green() - ink.green()) < 40 &&
                std::abs(c.blue() - ink.blue()) < 40)
                return true;
        }
    return false;
}

// Finds the first item of that name in band order, so a detail cell comes from the first row. The
// reference is valid no longer than the page. An unknown name throws, which gtest reports as a
// failed test.
const PlacedItem& Item(const Page& page, const char* name)
{
    for (const PlacedBand& band : page.bands)
        for (const PlacedItem& item : band.items)
            if (std::string_view(item.design->name) == name)
                return item;
    throw std::out_of_range(name);
}

class PrintPainterTest : public ::testing::Test
{
protected:
    test::UsMoneyFormat m_format;
};

TEST_F(PrintPainterTest, TemplateFontsAreInstalledMonospacedFontsWithCyrillic)
{
    const struct
    {
        PrintFont font;
        const char* family;
    } cases[] = {
        {{"Courier New", 8, false}, "Liberation Mono"},
        {{"Courier New", 9, true}, "Liberation Mono"},
        {{"Lucida Console", 12, false}, "DejaVu Sans Mono"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.font.family);
        const QFont font = ReportFont(c.font);
        // QFontInfo describes the font really matched, not the one asked for, so a missing family
        // that Qt replaces with another is noticed.
        EXPECT_EQ(QFontInfo(font).family().toStdString(), c.family);
        EXPECT_EQ(QFontInfo(font).bold(), c.font.bold);
        EXPECT_TRUE(QFontMetricsF(font).inFontUcs4(U'\u0416'));
    }
}

TEST_F(PrintPainterTest, FixedCellsShowOnlyTheLinesThatFitTheirBox)
{
    // Fields are filled by position: the sixth is the payee, the seventh the category and the last
    // the notes, where \r separates two lines.
    PrintRow row{"2024-01-15",
                 "-12.5",
                 "Withdrawal",
                 "Checking",
                 "",
                 "Grocery Store-Market Downtown",
                 "Supermarket Anderson Brothers",
                 "",
                 "Оплата наличными\rчек потерян"};
    PrintTexts texts;
    texts.title = "Start date: 1/1/2024, End date: 1/31/2024, and a title longer than any box";
    const std::vector<Page> pages = LayoutPages(TableRows({row}), texts, FixedMoment);
    QImage image = BlankPaper();
    QPainter painter(&image);
    PagePainter pagePainter(painter, {});
    // Payee and category are longer than their cells and keep just the first line, so "Market
    // Downtown" is dropped. An empty text still gives one empty line, not an empty list, and the
    // long title comes back whole.
    const struct
    {
        const char* item;
        QStringList lines;
    } cases[] = {
        {"qrTextTransdate", {"2024-01-15"}},
        {"qrTextPayeename", {"Grocery Store-"}},
        {"qrTextCategname", {"Supermarket"}},
        // The lines of a note are joined, so none is lost.
        {"qrTextNotes", {"Оплата наличными / чек потерян"}},
        {"qrTextToaccount", {""}},
        {"qrlblTitle", {QString::fromStdString(texts.title)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(pagePainter.lines(Item(pages.at(0), c.item)), c.lines);
    }
}

TEST_F(PrintPainterTest, PaintsFillsFramesAndAmountColours)
{
    const std::vector<Page> pages = LayoutPages(
        TableRows({PrintRow{"2024-01-15", "-12.5"}, PrintRow{"2024-01-16", "30"}}), {}, FixedMoment);
    ASSERT_EQ(pages.size(), 1u);
    QImage image = BlankPaper();
    {
        // The inner scope ends the painter, which finishes the drawing before pixels are read.
        QPainter painter(&image);
        PagePainter(painter, {}).paint(pages[0]);
    }
    const double frame = 0.17; // the middle of a frame line
    // Column header band at 31.16, details at 36.45 and 41.74, summary at 47.03.
    EXPECT_EQ(ColourAt(image, 250, 34), "#c0c0c0");
    // Header fill and detail lines are both #c0c0c0, so white here shows that the header has a
    // frame colour of its own.
    EXPECT_EQ(ColourAt(image, 30.64 - frame, 34), "#ffffff") << "column header frame";
    EXPECT_EQ(ColourAt(image, 250, 36.45 + frame), "#c0c0c0") << "detail band top line";
    EXPECT_EQ(ColourAt(image, 30.64 - frame, 39), "#c0c0c0") << "date cell frame";
    // Bands are 5.29 mm high, so the summary runs from 47.03 to 52.32 and 49.5 falls near its
    // middle.
    EXPECT_EQ(ColourAt(image, 150, 49.5), "#c0dcc0") << "summary fill";
    EXPECT_EQ(ColourAt(image, 11.5, 49.5), "#c0dcc0") << "transparent summary label";
    EXPECT_EQ(ColourAt(image, 150, 52.32 - frame), "#c0c0c0") << "summary bottom line";
    EXPECT_EQ(ColourAt(image, 10 + frame, 100), "#c0c0c0") << "page frame";
    EXPECT_EQ(ColourAt(image, 287 - frame, 100), "#c0c0c0") << "page frame";
    EXPECT_EQ(ColourAt(image, 150, 200 - frame), "#c0c0c0") << "page frame";
    EXPECT_EQ(ColourAt(image, 150, 100), "#ffffff");
    // Both boxes cover the amount cell, one row apart. The opposite colour is checked too, so
    // swapped colours fail.
    EXPECT_TRUE(HasInk(image, 30.90, 36.98, 22.49, 4.50, QColor(255, 0, 0)));
    EXPECT_FALSE(HasInk(image, 30.90, 36.98, 22.49, 4.50, QColor(0, 128, 0)));
    EXPECT_TRUE(HasInk(image, 30.90, 42.27, 22.49, 4.50, QColor(0, 128, 0)));
    EXPECT_FALSE(HasInk(image, 30.90, 42.27, 22.49, 4.50, QColor(255, 0, 0)));
}

// The same text in the 8 pt amount cell and then in the 9 pt bold total: each
// is measured in its own font, so both end at their box's right edge.
TEST_F(PrintPainterTest, RightAlignedTextEndsAtItsBoxEdgeInItsOwnFont)
{
    PrintTexts texts;
    // This must give the same text as the row's amount 30. The assertion below stops the test
    // otherwise, as the two cells could not be compared.
    texts.total = MoneyText(300000, 9, 2);
    const std::vector<Page> pages =
        LayoutPages(TableRows({PrintRow{"2024-01-15", "30"}}), texts, FixedMoment);
    ASSERT_EQ(Item(pages.at(0), "qrTextRealamount").text, texts.total);
    QImage image = BlankPaper();
    {
        QPainter painter(&image);
        PagePainter(painter, {}).paint(pages[0]);
    }
    const struct
    {
        const char* item;
        QColor ink;
    } cases[] = {
        {"qrTextRealamount", QColor(0, 128, 0)},
        {"qrlblTotal", QColor(0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const PlacedItem& item = Item(pages[0], c.item);
        const double right = (item.left + item.width) / 100.0;
        const double top = item.top / 100.0;
        const double height = item.height / 100.0;
        // Looks for ink from 1.0 to 0.05 mm left of the edge, then from 0.1 to 0.7 mm right of it.
        // The gaps keep smoothed pixels on the edge itself out of both checks.
        EXPECT_TRUE(HasInk(image, right - 1.0, top, 0.95, height, c.ink)) << "last digit inside the box";
        EXPECT_FALSE(HasInk(image, right + 0.1, top, 0.6, height, c.ink)) << "nothing past the edge";
    }
}

// Amounts and totals of any length print whole, on one line, inside their boxes:
// a text too wide for its box is drawn in a smaller size of the same font.
TEST_F(PrintPainterTest, MoneyPrintsWholeOnOneLineInsideItsBox)
{
    const auto formats = test::LongAmountFormats();
    for (std::size_t f = 0; f < formats.size(); ++f) {
        SCOPED_TRACE(formats[f].CurrencySymbol);
        // Set before layout and painting. The format, shown[f] and LongAmountsTotal[f] belong
        // together by index.
        MoneyFormat = formats[f];
        std::vector<PrintRow> rows;
        for (const test::LongAmount& amount : test::LongAmounts())
            rows.push_back({"2024-01-15", amount.engineText, "Deposit"});
        PrintTexts texts;
        texts.total = test::LongAmountsTotal[f];
        const std::vector<Page> pages = LayoutPages(TableRows(rows), texts, FixedMoment);
        ASSERT_EQ(pages.size(), 1u);

        constexpr int PrinterDpi = 300;
        // 297 by 210 mm at 300 dpi is 3508 by 2480 pixels, a landscape A4 sheet.
        test::TextRecorder paper(QSize(3508, 2480), PrinterDpi);
        {
            QPainter painter(&paper);
            PagePainter(painter, {}).paint(pages[0]);
        }
        // The match is on the whole string, so a text drawn in pieces or shortened is not found.
        // ASSERT_NE then leaves just this lambda, and the remaining amounts are still checked.
        const auto expectWhole = [&](const PlacedItem& item, const std::string& text, QColor colour) {
            SCOPED_TRACE(text);
            const QString expected = QString::fromStdString(text);
            const auto& drawn = paper.texts();
            const auto found = std::find_if(drawn.begin(), drawn.end(),
                                            [&](const test::DrawnText& d) { return d.text == expected; });
            ASSERT_NE(found, drawn.end()) << "drawn whole in one piece";
            // Converts hundredths of a millimetre to pixels: 300 / 2540 is about 0.118, so 1000
            // (10 mm) becomes 118.1.
            const double pxPerMm100 = PrinterDpi / 2540.0;
            EXPECT_GE(found->origin.x(), item.left * pxPerMm100);
            EXPECT_LE(found->right(), (item.left + item.width) * pxPerMm100 + 0.5);
            // With the line above, the right end may lie from 1 pixel short of the edge to half a
            // pixel past it.
            EXPECT_NEAR(found->right(), (item.left + item.width) * pxPerMm100, 1.0) << "right-aligned";
            EXPECT_GT(found->origin.y(), item.top * pxPerMm100);
            EXPECT_LT(found->origin.y(), (item.top + item.height) * pxPerMm100);
            EXPECT_EQ(found->font.family(), ReportFont(item.design->font).family());
            EXPECT_LE(found->font.pointSizeF(), item.design->font.points);
            EXPECT_EQ(found->colour, colour);
        };
        std::size_t row = 0;
        for (const PlacedBand& band : pages[0].bands) {
            if (band.design->kind != BandKind::Detail)
                continue;
            // Detail bands are expected in the order of the rows, and item 1 of each is its amount
            // cell.
            const test::LongAmount& amount = test::LongAmounts().at(row++);
            const bool negative = amount.engineText.front() == '-';
            expectWhole(band.items.at(1), amount.shown[f], negative ? QColor(255, 0, 0) : QColor(0, 128, 0));
        }
        // The loop checks just the bands it meets, so this count is what reveals a missing row.
        EXPECT_EQ(row, test::LongAmounts().size());
        expectWhole(Item(pages[0], "qrlblTotal"), texts.total, Qt::black);
        expectWhole(Item(pages[0], "QRLabel11"), "Total:", Qt::black);
    }
}

} // namespace
} // namespace quillet
