/*
 * Paints the report grid's title row and fixes its look and height. A repaint fills the update
 * area with the base colour, then finds the sections that area touches and hands each visible one
 * to paintSection, which draws the model's title text through GridDrawSection.
 */
#include "report/reportheader.h"

#include "report/griddrawcell.h"
#include "report/reportgridmetrics.h"
#include "report/viewcolors.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTableView>

namespace quillet {

ReportHeader::ReportHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setDefaultSectionSize(SectionSize(DefaultColumnWidth));
    setSectionResizeMode(QHeaderView::Interactive);
    setSectionsMovable(false);
    setSectionsClickable(false);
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
    // visualIndexAt gives -1 where no section lies. A negative last therefore runs the loop to the
    // final section: with ten sections and an area reaching past them, it ends at 9.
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
    // The palette and grid come from the parent, so under any parent but a table view only the
    // background appears.
    const auto* grid = qobject_cast<const QTableView*>(parentWidget());
    if (!grid)
        return;
    GridDrawSection(*painter, *grid, logicalIndex, 0, rect,
                    model()->headerData(logicalIndex, Qt::Horizontal).toString(), true,
                    ViewColorsFor(grid->palette()).headerLine);
}

} // namespace quillet
