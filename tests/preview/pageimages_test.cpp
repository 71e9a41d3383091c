/*
 * Checks that page images drawn on demand match a complete layout of the report, and that the
 * image cache keeps to its byte budget. PageImages asks a painter function for a sheet, which goes
 * to the ReportDocument, which in turn asks the form for the page layout. The fixture counts those
 * layout requests by page number. This shows that changing the resolution redraws a page without
 * laying it out again.
 */
#include "preview/pageimages.h"

#include "output/printpainter.h"
#include "output/printrows.h"
#include "preview/reportdocument.h"
#include "previewfixtures.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <map>

namespace quillet {
namespace {

const QSizeF A4Landscape(297, 210);

// A page as a whole pass hands it to a paged device, painted on a sheet of 'dpi'.
QImage PaintedSheet(const Page& page, int dpi)
{
    // QImage stores its resolution in dots per metre, and painting takes its logical resolution
    // from there, which decides the size of text given in points. For 96 dpi this is 96 / 0.0254,
    // rounded to 3780, on a sheet of 1123 by 794 pixels.
    const int dotsPerMetre = qRound(dpi / 0.0254);
    QImage sheet(qRound(297 * dpi / 25.4), qRound(210 * dpi / 25.4), QImage::Format_RGB32);
    sheet.setDotsPerMeterX(dotsPerMetre);
    sheet.setDotsPerMeterY(dotsPerMetre);
    // A new QImage has undefined pixels, so without this the comparison would depend on leftover
    // memory.
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    PagePainter(painter, QPointF(0, 0)).paint(page);
    return sheet;
}

class PageImagesTest : public ::testing::Test
{
protected:
    PageImages::SheetPainter sheets()
    {
        return [this](QPainter& painter, int number) { m_document.paintSheet(painter, number); };
    }

    // The document refers to the form and its function writes to the counts, so both are declared
    // before it and outlive it. The 70 rows fill three pages.
    test::BoundPrintForm m_report{70};
    std::map<int, int> m_laidOut;
    ReportDocument m_document{m_report.form, [this](int number) {
                                  ++m_laidOut[number];
                                  return m_report.form.page(number);
                              }};
};

TEST_F(PageImagesTest, PageDrawnOnDemandEqualsThatPageOfAWholePass)
{
    const std::vector<Page> pass =
        LayoutPages(ShownPrintRows(m_report.form.dataSet()), m_report.form.texts(), test::PreviewMoment);
    ASSERT_EQ(pass.size(), 3u);
    PageImages pages(m_report.form.pageCount(), sheets(), A4Landscape);
    for (const int dpi : {50, 96}) {
        // Going from the last page to the first shows that a page does not depend on the earlier
        // ones having been drawn.
        for (int number = 3; number >= 1; --number) {
            SCOPED_TRACE(std::to_string(dpi) + " dpi, page " + std::to_string(number));
            const QImage shown = pages.image(number, dpi);
            EXPECT_EQ(shown.size(), pages.imageSize(dpi));
            EXPECT_TRUE(shown == PaintedSheet(pass.at(number - 1), dpi));
        }
    }
    // One layout per page serves every zoom, so a page keeps the moment it was produced.
    EXPECT_EQ(m_laidOut, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}}));
}

TEST_F(PageImagesTest, KeepsTheMostRecentImagesWithinItsBudget)
{
    constexpr int Dpi = 30;
    // 351 x 248 pixels of four bytes.
    const qsizetype imageBytes = 351 * 248 * 4;
    // The budget holds exactly two images, so a third one has to push one out.
    PageImages pages(3, sheets(), A4Landscape, 2 * imageBytes);
    const qint64 first = pages.image(1, Dpi).cacheKey();
    const qint64 second = pages.image(2, Dpi).cacheKey();
    // An equal cache key means that the kept image was returned. The request also makes page 1
    // more recent than page 2, which is why page 3 displaces page 2 below.
    EXPECT_EQ(pages.image(1, Dpi).cacheKey(), first);
    EXPECT_EQ(pages.cachedBytes(), 2 * imageBytes);

    pages.image(3, Dpi);
    EXPECT_EQ(pages.cachedBytes(), 2 * imageBytes);
    EXPECT_EQ(pages.image(1, Dpi).cacheKey(), first);
    // Page 2 was dropped, so asking again draws a new image with a new key.
    EXPECT_NE(pages.image(2, Dpi).cacheKey(), second);

    pages.clear();
    EXPECT_EQ(pages.cachedBytes(), 0);
}

TEST_F(PageImagesTest, PageLargerThanTheBudgetIsDrawnButNotKept)
{
    // A budget of one byte is less than any page needs; the image is still returned, but nothing
    // may stay in the cache.
    PageImages pages(3, sheets(), A4Landscape, 1);
    EXPECT_FALSE(pages.image(1, 40).isNull());
    EXPECT_EQ(pages.cachedBytes(), 0);
}

TEST_F(PageImagesTest, AnotherPaperDropsTheImagesKept)
{
    PageImages pages(3, sheets(), A4Landscape);
    pages.image(1, 40);
    ASSERT_GT(pages.cachedBytes(), 0);
    pages.setPaperSizeMm(QSizeF(210, 297));
    EXPECT_EQ(pages.cachedBytes(), 0);
    // At 254 dpi a millimetre is exactly ten pixels, so the new portrait paper gives round
    // numbers.
    EXPECT_EQ(pages.imageSize(254), QSize(2100, 2970));
}

} // namespace
} // namespace quillet
