/*
 * Checks that a document laid out page by page paints the sheets asked for, on an image and into a
 * PDF. The pages come from a callback given the page's number, counted from 1. Page counts are
 * read back from the PDF's bytes, not just taken from what the calls return.
 */
#include "output/printtemplate.h"
#include "preview/documentpdf.h"
#include "preview/laidoutdocument.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>

namespace quillet::test {
namespace {

// Pages of one band each, which names its page.
LaidOutDocument Pages(int count)
{
    return LaidOutDocument(QStringLiteral("Laid out"), count, [](int number) {
        // Must stay a reference: the page keeps pointers to the band and its first item, which a
        // local copy would leave dangling.
        const TemplateBand& band = ReportBand(BandKind::Title);
        return Page{
            number,
            0,
            {{&band,
              PageMargin,
              {{&band.items.front(), 1500, 1400, 0, 450, "sheet " + std::to_string(number), Black}}}}};
    });
}

int PdfPages(const QByteArray& pdf)
{
    // The line break keeps the "/Type /Pages" node of the page tree from being counted.
    return static_cast<int>(pdf.count("/Type /Page\n"));
}

TEST(LaidOutDocument, RendersTheRangeAskedForWithinThePagesThereAre)
{
    struct Case
    {
        int first;
        int last;
        int painted;
    };
    // A last page of 0 means up to the end, and 9 is cut to the 3 there are, leaving pages 2 and
    // 3.
    const Case cases[] = {{1, 0, 3}, {2, 3, 2}, {3, 3, 1}, {2, 9, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "-" + std::to_string(c.last));
        LaidOutDocument document = Pages(3);
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        {
            QPdfWriter pdf(&file);
            EXPECT_EQ(document.render(pdf, c.first, c.last), c.painted);
        }
        EXPECT_EQ(PdfPages(file.data()), c.painted);
    }
}

TEST(LaidOutDocument, PaintsASheetAndSavesEveryPageAsATitledPdf)
{
    LaidOutDocument document = Pages(2);
    EXPECT_EQ(document.pageCount(), 2);
    QImage sheet(842, 595, QImage::Format_RGB32);
    sheet.setDotsPerMeterX(2835);
    sheet.setDotsPerMeterY(2835);
    // A new QImage's pixels are uninitialized, so counting ink needs a white start.
    sheet.fill(Qt::white);
    {
        QPainter painter(&sheet);
        document.paintSheet(painter, 2);
    }
    // The page's frame and text, inside the paper's margins.
    int ink = 0;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            ink += sheet.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    EXPECT_GT(ink, 0);
    EXPECT_EQ(sheet.pixel(10, 10), qRgb(255, 255, 255));

    QBuffer file;
    file.open(QIODevice::WriteOnly);
    EXPECT_EQ(WriteDocumentPdf(document, file), 2);
    EXPECT_EQ(PdfPages(file.data()), 2);
    // The title as PDF writes a text, in UTF-16.
    const QString title = QStringLiteral("Laid out");
    QByteArray utf16;
    for (const QChar letter : title)
        utf16 += QByteArray(1, '\0') + static_cast<char>(letter.unicode());
    EXPECT_TRUE(file.data().contains(utf16));
}

} // namespace
} // namespace quillet::test
