#include "analysis/reportviews.h"

#include "analysis/balancespanel.h"
#include "analysis/budgetpanel.h"
#include "analysis/overtimepanel.h"
#include "analysis/summarypanel.h"
#include "reportview/qvreport.h"

#include <QStackedLayout>
#include <QTabBar>
#include <QToolButton>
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
    auto* summary = new SummaryPanel(report, &tab);
    views->addWidget(summary);
    auto* overTime = new OverTimePanel(report, &tab);
    views->addWidget(overTime);
    auto* budget = new BudgetPanel(report, &tab);
    views->addWidget(budget);
    auto* balances = new BalancesPanel(report, &tab);
    views->addWidget(balances);

    auto* switcher = new QTabBar(&tab);
    switcher->setObjectName(QStringLiteral("reportViewSwitch"));
    switcher->setAccessibleName(QStringLiteral("View"));
    switcher->setShape(QTabBar::RoundedSouth);
    switcher->setDrawBase(false);
    switcher->setExpanding(false);
    switcher->addTab(QStringLiteral("Transactions"));
    switcher->addTab(QStringLiteral("Summary"));
    switcher->addTab(QStringLiteral("Over time"));
    switcher->addTab(QStringLiteral("Budget"));
    switcher->addTab(QStringLiteral("Balances"));
    KeepScrollButtonsOutOfTabOrder(*switcher);
    layout->addWidget(switcher);
    QObject::connect(switcher, &QTabBar::currentChanged, views, [views, &report](int index) {
        // The figures read every row: the rows behind one of them are a look at the transactions only.
        if (index != 0 && report.data().narrowing())
            report.setNarrowing(std::nullopt);
        views->setCurrentIndex(index);
    });
    const auto showTransactions = [switcher] { switcher->setCurrentIndex(0); };
    QObject::connect(summary, &SummaryPanel::drilledDown, switcher, showTransactions);
    QObject::connect(overTime, &OverTimePanel::drilledDown, switcher, showTransactions);
    QObject::connect(budget, &BudgetPanel::drilledDown, switcher, showTransactions);
    QObject::connect(balances, &BalancesPanel::drilledDown, switcher, showTransactions);
}

void KeepScrollButtonsOutOfTabOrder(QTabBar& bar)
{
    for (QToolButton* arrow : bar.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        arrow->setFocusPolicy(Qt::NoFocus);
}

namespace {

template <typename View> View* ShownView(const QWidget& tab)
{
    auto* view = tab.findChild<View*>();
    return view && view->isVisibleTo(&tab) ? view : nullptr;
}

} // namespace

SummaryPanel* ShownSummary(const QWidget& tab)
{
    return ShownView<SummaryPanel>(tab);
}

OverTimePanel* ShownOverTime(const QWidget& tab)
{
    return ShownView<OverTimePanel>(tab);
}

BudgetPanel* ShownBudget(const QWidget& tab)
{
    return ShownView<BudgetPanel>(tab);
}

BalancesPanel* ShownBalances(const QWidget& tab)
{
    return ShownView<BalancesPanel>(tab);
}

} // namespace quillet
