// The choice to show an account's balance after each row: on the report tabs'
// menu and the Report button's, offered while the active report has one account.
#include "app/mainwindow.h"

#include "app/guardedslot.h"
#include "balances/runningbalance.h"
#include "reportview/qvreport.h"

#include <QAction>
#include <QMenu>

namespace quillet {

void TfrmMain::setUpRunningBalance()
{
    actRunningBalance = new QAction(QStringLiteral("Show running &balance"), this);
    actRunningBalance->setObjectName(QStringLiteral("actRunningBalance"));
    actRunningBalance->setCheckable(true);
    actRunningBalance->setEnabled(false);
    addReportOption(actRunningBalance);
    // Both menus that hold it tell the state of the report they are opened on.
    for (QMenu* menu : {PopupMenu1, mnuReport})
        connect(menu, &QMenu::aboutToShow, &m_handlerScope, Guarded([this] {
                    const TQVReport* report = activeReport();
                    const QSignalBlocker quiet(actRunningBalance);
                    actRunningBalance->setEnabled(report && HasOneAccount(report->data()));
                    actRunningBalance->setChecked(report && report->data().hasAddedColumn());
                }));
    connect(actRunningBalance, &QAction::toggled, &m_handlerScope,
            Guarded<bool>([this](bool on) { runningBalanceClick(on); }));
}

void TfrmMain::runningBalanceClick(bool on)
{
    TQVReport* report = activeReport();
    if (!report)
        return;
    ReportData& data = report->data();
    data.setAddedColumn(on && HasOneAccount(data) ? RunningBalanceMaker(data)
                                                  : ReportData::AddedColumnMaker());
}

} // namespace quillet
