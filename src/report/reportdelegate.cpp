#include "report/reportdelegate.h"

#include "report/griddrawcell.h"
#include "report/viewcolors.h"

#include <QTableView>

namespace quillet {

void ReportDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    const auto* grid = qobject_cast<const QTableView*>(option.widget);
    if (!grid)
        return;
    // The grid leaves its own lines off, so the rectangle is the whole section;
    // model row 0 is table row 1.
    GridDrawSection(*painter, *grid, index.column(), index.row() + 1, option.rect, index.data().toString(),
                    false, ViewColorsFor(grid->palette()).gridLine);
}

} // namespace quillet
