/*
 * Sets up the table view that shows the report's rows and copies the selected ones to the
 * clipboard. The model supplies the table, ReportHeader and ReportDelegate replace the standard
 * header and cell drawing, and the view keeps only the selection, scrolling and keys. A copy turns
 * the selection into sorted table row numbers, has TabSeparatedRows build the text from them under
 * a progress callback, and sets the clipboard only if a text comes back.
 */
#include "reportview/reportgrid.h"

#include "report/rowcopy.h"
#include "reportview/reportdelegate.h"
#include "reportview/reportgridmetrics.h"
#include "reportview/reportheader.h"
#include "reportview/reportmodel.h"
#include "reportview/viewfont.h"
#include "text/utf8.h"
#include "ui/apptitle.h"
#include "ui/progresswindow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>
#include <memory>

namespace quillet {

namespace {

CopyGoOn ShowCopyProgress(std::size_t rows)
{
    auto window = std::make_shared<ProgressWindow>(QString::fromLatin1(ApplicationTitle),
                                                   QStringLiteral("Copying rows..."), 0, rows);
    // The callback shares ownership of the window, so the window lasts as long as the callback
    // does, and the result of update tells the copy whether to go on.
    return [window](std::size_t rowsCopied) { return window->update(rowsCopied); };
}

} // namespace

ReportGrid::ReportGrid(QWidget* parent) : QTableView(parent), m_model(new ReportModel(this))
{
    setFont(ViewFont());
    setHorizontalHeader(new ReportHeader(this));
    setModel(m_model);
    setItemDelegate(new ReportDelegate(this));

    verticalHeader()->hide();
    // Lowered so that a style's larger minimum does not hold the rows taller than the report's own
    // height.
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
    // Ctrl+C copies rows only while the grid itself has the focus, which leaves the key to other
    // widgets. The action also fills the context menu, which is made from the grid's actions.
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

std::vector<int> ReportGrid::selectedTableRows() const
{
    // From the ranges: an index per selected row would cost more than the copy itself.
    std::vector<int> rows;
    // Table row 0 is the header row, so model rows 4 to 6 become table rows 5 to 7.
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row + 1);
    // Ranges need not come in table order: 8 to 9 followed by 2 to 3 gives 9, 10, 3, 4, sorted to
    // 3, 4, 9, 10. unique drops only equal neighbours, so the sort has to come first.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

QString ReportGrid::selectedRowsText() const
{
    return ToQString(TabSeparatedRows(m_model->table(), selectedTableRows()));
}

void ReportGrid::copySelectedRows() const
{
    const std::vector<int> rows = selectedTableRows();
    const std::size_t count = CopiedRowCount(m_model->table(), rows);
    // A callback set in m_copyProgress takes the place of the progress window; either one is given
    // the number of rows to copy beforehand.
    const CopyGoOn goOn = m_copyProgress ? m_copyProgress(count) : ShowCopyProgress(count);
    // When no text comes back, the clipboard keeps what it held.
    if (const std::optional<std::string> text = TabSeparatedRows(m_model->table(), rows, goOn))
        QGuiApplication::clipboard()->setText(ToQString(*text));
}

QItemSelectionModel::SelectionFlags ReportGrid::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const
{
    // Moving the keyboard's cell selects nothing, so it looks like any other cell;
    // rows are chosen with the mouse, Shift with the arrows, or Ctrl+A.
    const bool plainMove =
        !event || (event->type() == QEvent::KeyPress &&
                   !(static_cast<const QKeyEvent*>(event)->modifiers() & Qt::ShiftModifier));
    // Down alone moves the current cell and leaves the selection as it is; Shift+Down goes to the
    // base class and extends it. A call without an event counts as a plain move too, so setting
    // the current cell from code selects nothing.
    return plainMove ? QItemSelectionModel::NoUpdate : QTableView::selectionCommand(index, event);
}

} // namespace quillet
