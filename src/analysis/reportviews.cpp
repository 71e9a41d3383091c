#include "analysis/reportviews.h"

#include "analysis/summarypanel.h"
#include "reportview/qvreport.h"

#include <QStackedLayout>
#include <QTabBar>
#include <QVBoxLayout>

namespace quillet {

void LayOutReportViews(QWidget& tab, TQVReport& report)
{
    auto* layout = new QVBoxLayout(&tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* views = new QStackedLayout;
    layout->addLayout(views);
    views->addWidget(&report);
    views->addWidget(new SummaryPanel(report, &tab));

    auto* switcher = new QTabBar(&tab);
    switcher->setObjectName(QStringLiteral("reportViewSwitch"));
    switcher->setAccessibleName(QStringLiteral("View"));
    switcher->setShape(QTabBar::RoundedSouth);
    switcher->setDrawBase(false);
    switcher->setExpanding(false);
    switcher->addTab(QStringLiteral("Transactions"));
    switcher->addTab(QStringLiteral("Summary"));
    layout->addWidget(switcher);
    QObject::connect(switcher, &QTabBar::currentChanged, views, &QStackedLayout::setCurrentIndex);
}

SummaryPanel* ShownSummary(const QWidget& tab)
{
    auto* summary = tab.findChild<SummaryPanel*>();
    return summary && summary->isVisibleTo(&tab) ? summary : nullptr;
}

} // namespace quillet
