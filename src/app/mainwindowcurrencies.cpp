// The choice to show each account in its own currency: among the report
// options, remembered, and given to every report.
#include "app/mainwindow.h"

#include "app/guardedslot.h"
#include "app/reporttabs.h"
#include "reportview/qvreport.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>

namespace quillet {

void TfrmMain::setUpOwnCurrencies()
{
    actOwnCurrencies = new QAction(QStringLiteral("Show each account in its o&wn currency"), this);
    actOwnCurrencies->setObjectName(QStringLiteral("actOwnCurrencies"));
    actOwnCurrencies->setCheckable(true);
    actOwnCurrencies->setChecked(m_memory.ownCurrencies());
    connect(actOwnCurrencies, &QAction::toggled, &m_handlerScope,
            Guarded<bool>([this](bool on) { ownCurrenciesClick(on); }));
    addReportOption(actOwnCurrencies);
}

void TfrmMain::ownCurrenciesClick(bool on)
{
    m_memory.setOwnCurrencies(on);
    for (int index = 0; index < pcReports->count(); ++index)
        if (TQVReport* report = ReportOfTab(*pcReports->widget(index)))
            report->data().setOwnCurrencies(on);
}

} // namespace quillet
