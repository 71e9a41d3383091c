// The choice to show an account's balance after each row: on the report tabs'
// menu, offered while the active report has one account.
#include "app/mainwindow.h"

#include "app/guardedslot.h"
#include "balances/runningbalance.h"
#include "reportview/qvreport.h"

#include <QAction>
#include <QMenu>

namespace quillet {

void TfrmMain::setUpRunningBalance()
{
    actRunningBalance = PopupMenu1->addAction(QStringLiteral("Show running &balance"));
    actRunningBalance->setObjectName(QStringLiteral("actRunningBalance"));
    actRunningBalance->setCheckable(true);
    actRunningBalance->setEnabled(false);
    // The menu tells the state of the report it is opened on.
    connect(PopupMenu1, &QMenu::aboutToShow, &m_handlerScope, Guarded([this] {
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
