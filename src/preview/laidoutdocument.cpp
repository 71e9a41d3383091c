/*
 * Paints laid-out pages on a preview sheet or a paged device, both from the same KeptPages, so a
 * page still kept prints as it was shown.
 */
#include "preview/laidoutdocument.h"

#include "output/printpainter.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace quillet {

LaidOutDocument::LaidOutDocument(QString title, int pageCount, PageLayouter layoutPage)
    : m_title(std::move(title)), m_pageCount(pageCount), m_pages(std::move(layoutPage))
{
}

void LaidOutDocument::paintSheet(QPainter& painter, int number)
{
    PagePainter(painter, QPointF(0, 0)).paint(m_pages.page(number));
}

int LaidOutDocument::render(QPagedPaintDevice& device, int firstPage, int lastPage)
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    PagePainter pagePainter(painter, PaintOriginMm(device));
    const int first = std::max(firstPage, 1);
    // Zero or less means the last page: of 5 pages, 4 to 0 paints 4 and 5.
    const int last = lastPage <= 0 ? m_pageCount : std::min(lastPage, m_pageCount);
    int painted = 0;
    for (int number = first; number <= last; ++number, ++painted) {
        // The device already starts on a page, so a new one is needed only between pages.
        if (painted > 0)
            device.newPage();
        pagePainter.paint(m_pages.page(number));
    }
    return painted;
}

} // namespace quillet
