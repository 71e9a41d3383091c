// The filters beyond the filter panel's: a window of their own beside the
// main one, opened from the report tabs' menu, acting on the active report.
#include "app/mainwindow.h"

#include "app/guardedslot.h"
#include "app/morefiltersdialog.h"
#include "report/morefilters.h"
#include "reportview/qvreport.h"

#include <QAction>
#include <QMenu>

namespace quillet {

void TfrmMain::setUpMoreFilters()
{
    actMoreFilters = new QAction(QStringLiteral("More &filters..."), this);
    actMoreFilters->setObjectName(QStringLiteral("actMoreFilters"));
    actMoreFilters->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    actMoreFilters->setShortcutContext(Qt::WindowShortcut);
    addReportOption(actMoreFilters);
    connect(actMoreFilters, &QAction::triggered, &m_handlerScope, Guarded([this] { moreFiltersClick(); }));
}

void TfrmMain::moreFiltersClick()
{
    if (!m_moreFilters) {
        m_moreFilters = new MoreFiltersDialog(this);
        connect(m_moreFilters, &MoreFiltersDialog::filtersChanged, &m_handlerScope, Guarded([this] {
                    if (TQVReport* report = activeReport()) {
                        report->data().setMoreFilters(m_moreFilters->filters());
                        showFilter(*report);
                    }
                }));
    }
    m_moreFilters->show();
    showMoreFilters();
    m_moreFilters->raise();
    m_moreFilters->activateWindow();
}

void TfrmMain::showMoreFilters()
{
    // Listing the tags and payees reads every row: a window out of sight is brought in line when it opens.
    if (!m_moreFilters || !m_moreFilters->isVisible())
        return;
    const TQVReport* report = activeReport();
    const std::shared_ptr<const RowSet> rows = report ? report->data().DataSet().rows() : nullptr;
    if (!report || !rows) {
        m_moreFilters->setChoices({}, {}, {});
        m_moreFilters->setEnabled(false);
        return;
    }
    m_moreFilters->setEnabled(true);
    const ReportColumns columns(*rows);
    m_moreFilters->setChoices(TagsOf(*rows, columns), PayeesOf(*rows, columns), report->data().moreFilters());
}

} // namespace quillet
