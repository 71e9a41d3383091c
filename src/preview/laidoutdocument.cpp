#include "preview/laidoutdocument.h"

#include "output/printpainter.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace quillet {

LaidOutDocument::LaidOutDocument(QString title, std::vector<Page> pages)
    : m_title(std::move(title)), m_pages(std::move(pages))
{
}

int LaidOutDocument::pageCount() const
{
    return static_cast<int>(m_pages.size());
}

void LaidOutDocument::paintSheet(QPainter& painter, int number)
{
    PagePainter(painter, QPointF(0, 0)).paint(m_pages[static_cast<std::size_t>(number - 1)]);
}

int LaidOutDocument::render(QPagedPaintDevice& device, int firstPage, int lastPage)
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    PagePainter pagePainter(painter, PaintOriginMm(device));
    const int first = std::max(firstPage, 1);
    const int last = lastPage <= 0 ? pageCount() : std::min(lastPage, pageCount());
    int painted = 0;
    for (int number = first; number <= last; ++number, ++painted) {
        if (painted > 0)
            device.newPage();
        pagePainter.paint(m_pages[static_cast<std::size_t>(number - 1)]);
    }
    return painted;
}

} // namespace quillet
