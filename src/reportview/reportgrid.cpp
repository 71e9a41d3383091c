#include "reportview/reportgrid.h"

#include "report/rowcopy.h"
#include "reportview/reportdelegate.h"
#include "reportview/reportgridmetrics.h"
#include "reportview/reportheader.h"
#include "reportview/reportmodel.h"
#include "reportview/viewfont.h"
#include "text/utf8.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

namespace quillet {

ReportGrid::ReportGrid(QWidget* parent) : QTableView(parent), m_model(new ReportModel(this))
{
    setFont(ViewFont());
    setHorizontalHeader(new ReportHeader(this));
    setModel(m_model);
    setItemDelegate(new ReportDelegate(this));

    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(SectionSize(DefaultRowHeight));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    // The cells draw their own grid lines, in the colours of header and data.
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // The view follows the scroll box when it is released, not while it is dragged.
    horizontalScrollBar()->setTracking(false);
    verticalScrollBar()->setTracking(false);

    auto* copy = new QAction(QStringLiteral("&Copy"), this);
    copy->setObjectName(QStringLiteral("actCopyRows"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &ReportGrid::copySelectedRows);
    addAction(copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void ReportGrid::showOrder(RowOrder order)
{
    horizontalHeader()->setSortIndicatorShown(!order.isNone());
    if (!order.isNone())
        horizontalHeader()->setSortIndicator(order.column,
                                             order.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

QString ReportGrid::selectedRowsText() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.push_back(index.row() + 1);
    std::sort(rows.begin(), rows.end());
    return ToQString(TabSeparatedRows(m_model->table(), rows));
}

void ReportGrid::copySelectedRows() const
{
    QGuiApplication::clipboard()->setText(selectedRowsText());
}

QItemSelectionModel::SelectionFlags ReportGrid::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const
{
    // Moving the keyboard's cell selects nothing, so it looks like any other cell;
    // rows are chosen with the mouse, Shift with the arrows, or Ctrl+A.
    const bool plainMove =
        !event || (event->type() == QEvent::KeyPress &&
                   !(static_cast<const QKeyEvent*>(event)->modifiers() & Qt::ShiftModifier));
    return plainMove ? QItemSelectionModel::NoUpdate : QTableView::selectionCommand(index, event);
}

} // namespace quillet
