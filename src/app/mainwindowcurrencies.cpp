// The choices to show each account in its own currency and to convert every
// amount to the file's base currency: among the report options, remembered,
// and given to every report.
#include "app/mainwindow.h"

#include "app/guardedslot.h"
#include "app/reporttabs.h"
#include "report/ratebook.h"
#include "reportview/qvreport.h"
#include "text/utf8.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>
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
    actConvertToBase = new QAction(this);
    actConvertToBase->setObjectName(QStringLiteral("actConvertToBase"));
    actConvertToBase->setCheckable(true);
    // A disabled choice says why in its tooltip.
    PopupMenu1->setToolTipsVisible(true);
    connect(actConvertToBase, &QAction::toggled, &m_handlerScope,
            Guarded<bool>([this](bool on) { convertToBaseClick(on); }));
    addReportOption(actConvertToBase);
    offerConversion();
}

void TfrmMain::offerConversion()
{
    std::shared_ptr<const RateBook> rates;
    if (dbSQLite.IsOpen())
        rates = RateBook::read(dbSQLite);
    const bool usable = rates && rates->usable();
    actConvertToBase->setText(usable ? QStringLiteral("Con&vert to ") + ToQString(rates->base().name)
                                     : QStringLiteral("Con&vert to the base currency"));
    actConvertToBase->setEnabled(usable);
    actConvertToBase->setToolTip(usable ? QStringLiteral("Every total in %1, at the rates the file keeps")
                                              .arg(ToQString(rates->base().name))
                                 : rates ? ToQString(rates->whyUnusable())
                                         : QStringLiteral("No finance file is open"));
    // Off where it cannot be had; the choice is kept for the next file that can.
    const QSignalBlocker programChange(actConvertToBase);
    actConvertToBase->setChecked(usable && m_memory.convertToBase());
}

void TfrmMain::convertToBaseClick(bool on)
{
    m_memory.setConvertToBase(on);
    for (int index = 0; index < pcReports->count(); ++index)
        if (TQVReport* report = ReportOfTab(*pcReports->widget(index)))
            report->data().setConvert(on);
}

void TfrmMain::ownCurrenciesClick(bool on)
{
    m_memory.setOwnCurrencies(on);
    for (int index = 0; index < pcReports->count(); ++index)
        if (TQVReport* report = ReportOfTab(*pcReports->widget(index)))
            report->data().setOwnCurrencies(on);
}

} // namespace quillet
