#include "report/reportgrid.h"

#include "report/reportdelegate.h"
#include "report/reportgridmetrics.h"
#include "report/reportheader.h"
#include "report/reportmodel.h"
#include "report/viewfont.h"

#include <QScrollBar>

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
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // The view follows the scroll box when it is released, not while it is dragged.
    horizontalScrollBar()->setTracking(false);
    verticalScrollBar()->setTracking(false);
}

} // namespace quillet
