/*
 * Shows the pages as one vertical strip whose scroll bar values are pixel offsets, so a page's
 * position follows from its number and the zoom without a stored list. Zoom changes, resizing and
 * new paper all go through setZoom, which picks the dpi, lays the strip out and then reports a
 * change. The current page changes in two ways: a request places that page at the top, while the
 * user's scrolling picks the page that shows most.
 */
#include "preview/pageview.h"

#include "preview/pageimages.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cmath>

namespace quillet {

namespace {

constexpr double MmPerInch = 25.4;
constexpr double ZoomStep = 1.25;

int ScrollValue(qint64 pixels)
{
    // Strip heights are 64-bit, but a scroll bar takes an int; a strip shorter than the viewport
    // gives a negative range, which becomes 0.
    return static_cast<int>(std::clamp<qint64>(pixels, 0, INT_MAX));
}

} // namespace

// Fit-width is the starting mode, so this screen dpi, 100%, serves until the first resize event.
PageView::PageView(PageImages& pages, QWidget* parent)
    : QAbstractScrollArea(parent), m_pages(pages), m_dpi(screenDpi())
{
    setObjectName(QStringLiteral("pageView"));
    // A scroll bar that came and went would change the width that fits.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

int PageView::pageCount() const
{
    return m_pages.pageCount();
}

double PageView::zoom() const
{
    return static_cast<double>(m_dpi) / screenDpi();
}

QSize PageView::pageSize() const
{
    return m_pages.imageSize(m_dpi);
}

int PageView::screenDpi() const
{
    return logicalDpiX();
}

void PageView::setCurrentPage(int number)
{
    number = std::clamp(number, 1, pageCount());
    // setValue calls scrollContentsBy before it returns; the flag stops it from choosing another
    // page, as it could for a last page too short to reach the top.
    m_placing = true;
    verticalScrollBar()->setValue(ScrollValue(pageTop(number) - Gap));
    m_placing = false;
    if (number != m_currentPage) {
        m_currentPage = number;
        emit currentPageChanged(number);
    }
}

void PageView::zoomIn()
{
    const int maxDpi = static_cast<int>(MaxZoom * screenDpi());
    // At 96 dpi a step gives 120. The m_dpi + 1 guarantees progress where rounding gives none, as
    // 1 * 1.25 rounds to 1.
    setZoom(ZoomMode::Custom,
            std::min(maxDpi, std::max(m_dpi + 1, static_cast<int>(std::lround(m_dpi * ZoomStep)))));
}

void PageView::zoomOut()
{
    const int minDpi = std::max(1, static_cast<int>(std::ceil(MinZoom * screenDpi())));
    setZoom(ZoomMode::Custom,
            std::max(minDpi, std::min(m_dpi - 1, static_cast<int>(std::lround(m_dpi / ZoomStep)))));
}

void PageView::paperChanged()
{
    setZoom(m_zoomMode, m_dpi);
}

void PageView::setZoom(ZoomMode mode, int dpi)
{
    const ZoomMode modeBefore = m_zoomMode;
    const int dpiBefore = m_dpi;
    m_zoomMode = mode;
    // m_zoomMode has to be set by now, as fittingDpi reads it; the fitting modes ignore the dpi
    // passed in.
    m_dpi = mode == ZoomMode::Custom ? dpi : fittingDpi();
    relayout();
    if (m_zoomMode != modeBefore || m_dpi != dpiBefore)
        emit zoomChanged();
}

// The largest paper that fits the viewport's width, or its whole page.
int PageView::fittingDpi() const
{
    const QSizeF paper = m_pages.paperSizeMm();
    const QSize room = viewport()->size() - QSize(2 * Gap, 2 * Gap);
    double dpi = room.width() * MmPerInch / paper.width();
    if (m_zoomMode == ZoomMode::FitPage)
        dpi = std::min(dpi, room.height() * MmPerInch / paper.height());
    const double minDpi = std::ceil(MinZoom * screenDpi());
    // Rounding down keeps the sheet within the room: 1123 pixels for 297 mm give 96.04, so 96. The
    // clamp can still leave it larger than the room at the smallest zoom.
    return static_cast<int>(std::clamp(std::floor(dpi), minDpi, MaxZoom * screenDpi()));
}

// Sizes the strip for the zoom and keeps the current page at the top.
void PageView::relayout()
{
    const QSize page = pageSize();
    const QSize room = viewport()->size();
    const qint64 height = pageTop(pageCount() + 1);
    verticalScrollBar()->setRange(0, ScrollValue(height - room.height()));
    verticalScrollBar()->setPageStep(room.height());
    horizontalScrollBar()->setRange(0, std::max(0, page.width() + 2 * Gap - room.width()));
    horizontalScrollBar()->setPageStep(room.width());
    setCurrentPage(m_currentPage);
    viewport()->update();
}

qint64 PageView::pageTop(int number) const
{
    return Gap + static_cast<qint64>(number - 1) * (pageSize().height() + Gap);
}

// The page that takes the most of the viewport's height; the upper one of two equal.
int PageView::mostVisiblePage() const
{
    const qint64 top = verticalScrollBar()->value();
    const qint64 bottom = top + viewport()->height();
    const qint64 stride = pageSize().height() + Gap;
    // With pages 794 high the stride is 806: page 1 ends at 806, so an offset of 806 starts the
    // search at page 2.
    int best = std::clamp(static_cast<int>(top / stride) + 1, 1, pageCount());
    qint64 bestShown = 0;
    for (int number = best; number <= pageCount() && pageTop(number) < bottom; ++number) {
        const qint64 shown =
            std::min(bottom, pageTop(number) + pageSize().height()) - std::max(top, pageTop(number));
        if (shown > bestShown) {
            best = number;
            bestShown = shown;
        }
    }
    return best;
}

void PageView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QSize page = pageSize();
    const int left = page.width() + 2 * Gap <= viewport()->width() ? (viewport()->width() - page.width()) / 2
                                                                   : Gap - horizontalScrollBar()->value();
    const qint64 top = verticalScrollBar()->value();
    const qint64 bottom = top + event->rect().bottom() + 1;
    const qint64 stride = page.height() + Gap;
    // On a screen with two device pixels per pixel, 96 dpi asks for a 192 dpi image, drawn into
    // the same sheet.
    const int pixelDpi = static_cast<int>(std::lround(m_dpi * devicePixelRatioF()));
    // May start one page early; the intersects test below skips it before its image is made.
    for (int number = std::max<qint64>(1, (top + event->rect().top()) / stride);
         number <= pageCount() && pageTop(number) < bottom; ++number) {
        const QRect sheet(left, static_cast<int>(pageTop(number) - top), page.width(), page.height());
        if (!sheet.intersects(event->rect()))
            continue;
        painter.fillRect(sheet.translated(3, 3), palette().shadow());
        painter.drawImage(sheet, m_pages.image(number, pixelDpi));
    }
}

void PageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    setZoom(m_zoomMode, m_dpi);
}

void PageView::scrollContentsBy(int, int)
{
    viewport()->update();
    if (m_placing)
        return;
    const int shown = mostVisiblePage();
    if (shown != m_currentPage) {
        m_currentPage = shown;
        emit currentPageChanged(shown);
    }
}

void PageView::wheelEvent(QWheelEvent* event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // A sideways turn has no y delta and leaves the zoom alone.
    if (event->angleDelta().y() > 0)
        zoomIn();
    else if (event->angleDelta().y() < 0)
        zoomOut();
    event->accept();
}

} // namespace quillet
