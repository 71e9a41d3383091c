// The choice to count every transaction that is not void, not only the
// reconciled ones: on the report tabs' menu, remembered for each file, and
// offered where a report of reconciled rows leaves some out.
#include "app/mainwindow.h"

#include "app/guardedslot.h"
#include "app/reporttabs.h"
#include "app/statusbar.h"
#include "text/utf8.h"
#include "reportview/qvreport.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabWidget>

namespace quillet {

namespace {

// The status bar's link that takes the offer; the others are folders to show.
const QString IncludeUnreconciledLink = QStringLiteral("quillet:include-unreconciled");

} // namespace

void TfrmMain::setUpIncludeUnreconciled()
{
    actIncludeUnreconciled = new QAction(QStringLiteral("&Include transactions not reconciled"), this);
    actIncludeUnreconciled->setObjectName(QStringLiteral("actIncludeUnreconciled"));
    actIncludeUnreconciled->setCheckable(true);
    connect(actIncludeUnreconciled, &QAction::toggled, &m_handlerScope,
            Guarded<bool>([this](bool on) { includeUnreconciledClick(on); }));
    addReportOption(actIncludeUnreconciled);
}

void TfrmMain::restoreIncludeUnreconciled()
{
    const QSignalBlocker programChange(actIncludeUnreconciled);
    actIncludeUnreconciled->setChecked(m_memory.includesUnreconciled(ToQString(dbSQLite.path())));
}

void TfrmMain::includeUnreconciledClick(bool on)
{
    m_memory.setIncludesUnreconciled(ToQString(dbSQLite.path()), on);
    for (int index = 0; index < pcReports->count(); ++index)
        if (TQVReport* report = ReportOfTab(*pcReports->widget(index)))
            report->data().setIncludeUnreconciled(on);
    // The active report shows the rows of its own dates and accounts counted the new way.
    TQVReport* report = activeReport();
    if (!report || !report->result()->rows())
        return;
    if (runReport(*report, report->result()->startDate(), report->result()->endDate()))
        pcReportsChange();
}

bool TfrmMain::takeIncludeUnreconciledLink(const QString& link)
{
    if (link != IncludeUnreconciledLink)
        return false;
    actIncludeUnreconciled->setChecked(true);
    return true;
}

QString TfrmMain::notReconciledNote(const TQVReport& report) const
{
    const std::int64_t leftOut = report.data().notReconciledLeftOut();
    if (leftOut <= 0)
        return {};
    return (leftOut == 1 ? QStringLiteral("1 transaction in these dates is not reconciled")
                         : QStringLiteral("%1 transactions in these dates are not reconciled")
                               .arg(locale().toString(static_cast<qlonglong>(leftOut))));
}

void TfrmMain::offerUnreconciled(const TQVReport& report)
{
    const QString note = notReconciledNote(report);
    if (!note.isEmpty())
        sbarMain->setMessage(note.toHtmlEscaped() + QStringLiteral(" \u00b7 <a href=\"%1\">Include them</a>")
                                                        .arg(IncludeUnreconciledLink));
}

} // namespace quillet
