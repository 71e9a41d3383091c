/*
 * Paints one grid section: the cell's background and text first, then the lines on its right and
 * bottom edges. Painting also measures the text, and one that is too wide queues a widening of its
 * column, so columns grow as their cells come into view.
 */
#include "reportview/griddrawcell.h"

#include "reportview/celllook.h"
#include "reportview/reportgridmetrics.h"
#include "reportview/viewfont.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>

namespace quillet {

namespace {

constexpr int WidthToSpare = 4;

} // namespace

void WidenToFit(QHeaderView& columns, int column, int textWidth)
{
    // The text is drawn 2 pixels in from its side, so it needs its width and both margins.
    const int needed = textWidth + WidthToSpare;
    if (needed <= CellSize(columns.sectionSize(column)))
        return;
    // The header is the call's context object, so a call still queued when the header is destroyed
    // is dropped and the captured reference is not used.
    QMetaObject::invokeMethod(
        &columns,
        [&columns, column, needed] {
            // Several cells may queue a widening in one paint. Needs of 80 and then 70 leave the
            // column at 80, because the second call tests the new size.
            if (needed > CellSize(columns.sectionSize(column)))
                columns.resizeSection(column, SectionSize(needed));
        },
        Qt::QueuedConnection);
}

void GridDrawCell(QPainter& painter, const QTableView& grid, int column, int row, const QRect& cell,
                  const QString& text, bool fixed, std::optional<bool> negativeAmount)
{
    painter.save();
    painter.setFont(ViewFont(fixed));
    const QFontMetrics metrics = painter.fontMetrics();
    const int textWidth = metrics.horizontalAdvance(text);
    // The exclusive edge the text functions expect; QRect::right() would be one pixel less.
    const int right = cell.x() + cell.width();
    const int top = TextTop(cell.y(), cell.y() + cell.height(), metrics.height());

    const ViewColors& colors = ViewColorsFor(grid.palette());
    CellLook look{.fill = colors.header, .text = colors.headerText, .rightAligned = false};
    int left = HeaderTextLeft(cell.x(), right, textWidth);
    if (!fixed) {
        look = DataCellLook(row, column, text.toStdString(), colors, negativeAmount);
        left = DataTextLeft(cell.x(), right, textWidth, look.rightAligned);
    }

    painter.fillRect(cell, look.fill);
    WidenToFit(*grid.horizontalHeader(), column, textWidth);
    // Intersecting keeps the clip the painter came with, and a text still too wide for the column
    // stays out of the next cell.
    painter.setClipRect(cell, Qt::IntersectClip);
    painter.setPen(look.text);
    // drawText takes the baseline, so the ascent is added to the top edge.
    painter.drawText(QPoint(left, top + metrics.ascent()), text);
    painter.restore();
}

void GridDrawSection(QPainter& painter, const QTableView& grid, int column, int row, const QRect& section,
                     const QString& text, bool fixed, const QColor& lineColor,
                     std::optional<bool> negativeAmount)
{
    GridDrawCell(painter, grid, column, row, section.adjusted(0, 0, -GridLineWidth, -GridLineWidth), text,
                 fixed, negativeAmount);
    painter.save();
    painter.setPen(lineColor);
    painter.drawLine(section.topRight(), section.bottomRight());
    painter.drawLine(section.bottomLeft(), section.bottomRight());
    painter.restore();
}

} // namespace quillet
