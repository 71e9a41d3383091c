/*
 * Drives the scrolling page view of a 33-page report through navigation, scrolling, zooming and
 * resizing. The view takes its images from PageImages, which paints through the ReportDocument;
 * the fixture records the number of each page laid out on the way. Positions are checked against
 * the strip on which the pages stand one below another with a gap before each. The last test uses
 * the recorded numbers to show that pages out of view cost no layout.
 */
#include "preview/pageview.h"

#include "preview/pageimages.h"
#include "preview/reportdocument.h"
#include "previewfixtures.h"
#include "support/ampletime.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace quillet {
namespace {

class PageViewTest : public ::testing::Test
{
protected:
    // The size is set before showing, and the wait lets the window system expose the window, so
    // the tests start from a settled viewport. Google Test does not allow ASSERT macros in a
    // constructor, so a failed wait is only recorded.
    PageViewTest()
        : m_document(m_report.form,
                     [this](int number) {
                         m_laidOut.insert(number);
                         return m_report.form.page(number);
                     }),
          m_pages(
              m_report.form.pageCount(),
              [this](QPainter& painter, int number) { m_document.paintSheet(painter, number); },
              QSizeF(297, 210)),
          m_view(m_pages)
    {
        m_view.resize(800, 600);
        m_view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_view, test::AmpleWaitMs));
    }

    // Where page 'number' starts on the strip.
    int pageTop(int number) const
    {
        // Page 1 starts one gap down, and each further page adds a page height and a gap. The
        // height changes with the zoom, so the result holds only until the next zoom or resize.
        return PageView::Gap + (number - 1) * (m_view.pageSize().height() + PageView::Gap);
    }

    bool topOfPageIsShown(int number) const
    {
        const int top = m_view.verticalScrollBar()->value();
        return pageTop(number) >= top && pageTop(number) < top + m_view.viewport()->height();
    }

    // 1,000 rows: 29 on the first page, 31 on each of 32 more.
    test::BoundPrintForm m_report{1000};
    // Members are built in this order and destroyed in reverse. Each one below is used by the
    // next, so the view must stay last and the set must precede the document that fills it.
    std::set<int> m_laidOut;
    ReportDocument m_document;
    PageImages m_pages;
    PageView m_view;
};

TEST_F(PageViewTest, OpensAtTheFirstPageFittingTheWidth)
{
    EXPECT_EQ(m_view.pageCount(), 33);
    EXPECT_EQ(m_view.currentPage(), 1);
    EXPECT_EQ(m_view.zoomMode(), PageView::ZoomMode::FitWidth);
    const int room = m_view.viewport()->width() - 2 * PageView::Gap;
    // A4 landscape is about 11.7 inches wide, so one more dot per inch widens the page by about 12
    // pixels. The page may fall short of the room by that much but must not exceed it.
    EXPECT_LE(m_view.pageSize().width(), room);
    // Within one dot per inch of the room.
    EXPECT_GE(m_view.pageSize().width(), room - 12);
    EXPECT_TRUE(topOfPageIsShown(1));
}

TEST_F(PageViewTest, NavigationMovesToThePageAndStaysWithinTheReport)
{
    QSignalSpy changes(&m_view, &PageView::currentPageChanged);
    // The steps build on each other, each starting from the page where the one before ended, so
    // their order matters. Numbers outside the report go to the nearest page: 99 to 33 and 0 to 1.
    const struct
    {
        const char* step;
        std::function<void(PageView&)> act;
        int page;
    } steps[] = {
        {"next", &PageView::showNextPage, 2},
        {"next", &PageView::showNextPage, 3},
        {"last", &PageView::showLastPage, 33},
        {"next at the end", &PageView::showNextPage, 33},
        {"previous", &PageView::showPreviousPage, 32},
        {"first", &PageView::showFirstPage, 1},
        {"previous at the start", &PageView::showPreviousPage, 1},
        {"page 17", [](PageView& view) { view.setCurrentPage(17); }, 17},
        {"page 99", [](PageView& view) { view.setCurrentPage(99); }, 33},
        {"page 0", [](PageView& view) { view.setCurrentPage(0); }, 1},
    };
    QList<int> announced;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        const int before = m_view.currentPage();
        s.act(m_view);
        EXPECT_EQ(m_view.currentPage(), s.page);
        EXPECT_TRUE(topOfPageIsShown(s.page));
        // A step that stays on its page, such as next at the end, must send no signal. The
        // expected signals are therefore 2, 3, 33, 32, 1, 17, 33 and 1.
        if (s.page != before)
            announced << s.page;
    }
    QList<int> emitted;
    for (const QList<QVariant>& signal : changes)
        emitted << signal.at(0).toInt();
    EXPECT_EQ(emitted, announced);
}

TEST_F(PageViewTest, ScrollingMakesTheMostVisiblePageCurrent)
{
    QScrollBar& scroll = *m_view.verticalScrollBar();
    const int quarter = m_view.viewport()->height() / 4;
    // The bottom of page 9 and three quarters of a viewport of page 10.
    scroll.setValue(pageTop(10) - quarter);
    EXPECT_EQ(m_view.currentPage(), 10);
    // Now three quarters of the viewport lie above the start of page 10 and only one quarter shows
    // it, so page 9 takes over.
    scroll.setValue(pageTop(10) - 3 * quarter);
    EXPECT_EQ(m_view.currentPage(), 9);
}

TEST_F(PageViewTest, ZoomStepsStayWithinTheirLimits)
{
    QSignalSpy zooms(&m_view, &PageView::zoomChanged);
    const double fitting = m_view.zoom();
    m_view.zoomIn();
    EXPECT_EQ(m_view.zoomMode(), PageView::ZoomMode::Custom);
    EXPECT_GT(m_view.zoom(), fitting);
    EXPECT_FALSE(zooms.isEmpty());
    // The repeated steps are meant to run into the limit, so this also checks that steps past it
    // change nothing. Zooming out gets more steps because it starts from the upper limit.
    for (int i = 0; i < 30; ++i)
        m_view.zoomIn();
    EXPECT_NEAR(m_view.zoom(), PageView::MaxZoom, 0.02);
    for (int i = 0; i < 40; ++i)
        m_view.zoomOut();
    EXPECT_NEAR(m_view.zoom(), PageView::MinZoom, 0.02);
}

TEST_F(PageViewTest, FittingFollowsTheWindowSize)
{
    const int narrowWidth = m_view.pageSize().width();
    // Width fitting is a lasting mode: the page grows with the window without another call.
    m_view.resize(1000, 600);
    EXPECT_GT(m_view.pageSize().width(), narrowWidth);
    EXPECT_EQ(m_view.zoomMode(), PageView::ZoomMode::FitWidth);

    m_view.showLastPage();
    m_view.fitPage();
    EXPECT_EQ(m_view.zoomMode(), PageView::ZoomMode::FitPage);
    // Fitting the whole page has to respect both directions, with a gap on each side. It is called
    // on the last page to show that a change of zoom keeps the current page, although all page
    // positions move.
    const QSize room = m_view.viewport()->size() - QSize(2 * PageView::Gap, 2 * PageView::Gap);
    EXPECT_LE(m_view.pageSize().height(), room.height());
    EXPECT_LE(m_view.pageSize().width(), room.width());
    EXPECT_EQ(m_view.currentPage(), 33);
    EXPECT_TRUE(topOfPageIsShown(33));

    const int lowHeight = m_view.pageSize().height();
    m_view.resize(1000, 800);
    EXPECT_GT(m_view.pageSize().height(), lowHeight);
}

TEST_F(PageViewTest, LaysOutAndPaintsOnlyThePagesInView)
{
    // Grabbing renders the widget at once, so the pages in view have been requested when the set
    // is read.
    m_view.grab();
    EXPECT_EQ(m_laidOut, (std::set<int>{1, 2}));
    m_view.showLastPage();
    m_view.grab();
    // The set accumulates, so pages 1 and 2 are still in it. Jumping to the end must not have laid
    // out pages 3 to 31 in passing.
    EXPECT_EQ(m_laidOut, (std::set<int>{1, 2, 32, 33}));
    EXPECT_LE(m_pages.cachedBytes(), PageImages::DefaultBudgetBytes);
}

} // namespace
} // namespace quillet
