#include "reportview/reportdelegate.h"

#include "reportview/griddrawcell.h"
#include "reportview/reportmodel.h"
#include "reportview/viewcolors.h"
#include "text/onelinetext.h"

#include <QPainter>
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
    const QVariant negative = index.data(ReportModel::OwnCurrencyNegativeRole);
    // A note's lines are drawn on one line, as on the printed pages.
    GridDrawSection(*painter, *grid, index.column(), index.row() + 1, option.rect,
                    OneLineText(index.data().toString()), false, ViewColorsFor(grid->palette()).gridLine,
                    negative.isValid() ? std::optional<bool>(negative.toBool()) : std::nullopt);
    // A selected row keeps its colours under a see-through highlight, so amounts stay red and green.
    if (option.state & QStyle::State_Selected) {
        QColor highlight = option.palette.color(QPalette::Highlight);
        highlight.setAlpha(90);
        painter->fillRect(option.rect, highlight);
    }
}

} // namespace quillet
