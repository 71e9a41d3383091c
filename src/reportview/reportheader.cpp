/*
 * Paints the report grid's header through GridDrawSection, which the data cells use too, as table
 * row 0. paintEvent clears the exposed strip, finds the sections crossing it and calls
 * paintSection for each; that draws the cell and, on the sorted column, adds the triangle of
 * paintSortMark. The parent must be a QTableView, or the cells stay blank.
 */
#include "reportview/reportheader.h"

#include "reportview/griddrawcell.h"
#include "reportview/reportgridmetrics.h"
#include "reportview/viewcolors.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTableView>

namespace quillet {

ReportHeader::ReportHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setDefaultSectionSize(SectionSize(DefaultColumnWidth));
    setSectionResizeMode(QHeaderView::Interactive);
    setSectionsMovable(false);
    // A QHeaderView made by hand is not clickable by default, and without this a click on a title
    // would emit no signal to sort by.
    setSectionsClickable(true);
    setHighlightSections(false);
    setStretchLastSection(false);
}

QSize ReportHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    size.setHeight(SectionSize(DefaultRowHeight));
    return size;
}

void ReportHeader::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRect area = event->rect();
    painter.fillRect(area, palette().color(QPalette::Base));
    if (count() == 0)
        return;
    // visualIndexAt gives -1 past the last section. The loop then starts at 0 or ends at count() -
    // 1, so an area reaching into the empty space still gets its cells.
    const int first = visualIndexAt(area.left());
    const int last = visualIndexAt(area.right());
    for (int visual = std::max(first, 0); visual <= (last < 0 ? count() - 1 : last); ++visual) {
        const int logical = logicalIndex(visual);
        if (!isSectionHidden(logical))
            paintSection(&painter, QRect(sectionViewportPosition(logical), 0, sectionSize(logical), height()),
                         logical);
    }
}

void ReportHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const auto* grid = qobject_cast<const QTableView*>(parentWidget());
    if (!grid)
        return;
    GridDrawSection(*painter, *grid, logicalIndex, 0, rect,
                    model()->headerData(logicalIndex, Qt::Horizontal).toString(), true,
                    ViewColorsFor(grid->palette()).headerLine);
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex)
        paintSortMark(*painter, rect);
}

void ReportHeader::paintSortMark(QPainter& painter, const QRect& rect) const
{
    // A small triangle at the right end of the cell: up for ascending, down for descending.
    const int size = std::max(3, rect.height() / 4);
    // In a cell 19 pixels high, size is 19 / 4 = 4 and the centre lies 7 pixels left of the last
    // pixel column. Ascending makes tip -2, which puts the base 2 below the centre and the point 2
    // above, as y grows downwards.
    const QPointF centre(rect.right() - size - 3, rect.center().y() + 0.5);
    const double tip = sortIndicatorOrder() == Qt::AscendingOrder ? -size / 2.0 : size / 2.0;
    const QPointF mark[3] = {QPointF(centre.x() - size / 2.0, centre.y() - tip),
                             QPointF(centre.x() + size / 2.0, centre.y() - tip),
                             QPointF(centre.x(), centre.y() + tip)};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ViewColorsFor(palette()).headerText);
    painter.drawPolygon(mark, 3);
    painter.restore();
}

} // namespace quillet
