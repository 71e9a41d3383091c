/*
 * Stacks a report and its four panels in one place and switches between them with a tab bar below.
 * One index ties it together: the stack's pages, the bar's tabs and ViewsInSwitch have the same
 * order, so a new view must go into the same position in all three. A drill-down in a panel moves
 * the switch to index 0, the report itself. The panels' choices travel through one ReportViewState
 * that each panel reads and writes in turn.
 */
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

#include <algorithm>
#include <iterator>

namespace quillet {

namespace {

// The views in the order the switch offers them.
constexpr ReportViewState::View ViewsInSwitch[] = {
    ReportViewState::View::Transactions, ReportViewState::View::Summary, ReportViewState::View::OverTime,
    ReportViewState::View::Budget, ReportViewState::View::Balances};

// Asks isVisibleTo the tab rather than isVisible, so the answer stays the same while the whole tab
// is hidden, for example behind another one. A null view gives null.
template <typename View> View* IfShown(View* view, const QWidget& tab)
{
    return view && view->isVisibleTo(&tab) ? view : nullptr;
}

} // namespace

// Starts without views, since the report has to be made as a child of this tab first. Until layOut
// has run, state() and setState() must not be called, as they use the switch and the panels; the
// shown... methods answer null.
ReportViews::ReportViews(QWidget* parent) : QWidget(parent) {}

void ReportViews::layOut(TQVReport& report)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* views = new QStackedLayout;
    layout->addLayout(views);
    views->addWidget(&report);
    m_summary = new SummaryPanel(report, this);
    views->addWidget(m_summary);
    m_overTime = new OverTimePanel(report, this);
    views->addWidget(m_overTime);
    m_budget = new BudgetPanel(report, this);
    views->addWidget(m_budget);
    m_balances = new BalancesPanel(report, this);
    views->addWidget(m_balances);

    m_switch = new QTabBar(this);
    m_switch->setObjectName(QStringLiteral("reportViewSwitch"));
    m_switch->setAccessibleName(QStringLiteral("View"));
    m_switch->setShape(QTabBar::RoundedSouth);
    m_switch->setDrawBase(false);
    m_switch->setExpanding(false);
    m_switch->addTab(QStringLiteral("Transactions"));
    m_switch->addTab(QStringLiteral("Summary"));
    m_switch->addTab(QStringLiteral("Over time"));
    m_switch->addTab(QStringLiteral("Budget"));
    m_switch->addTab(QStringLiteral("Balances"));
    KeepScrollButtonsOutOfTabOrder(*m_switch);
    layout->addWidget(m_switch);
    // Connected after the tabs are added, so adding the first one does not run the handler; stack
    // and bar both start at index 0 by themselves.
    connect(m_switch, &QTabBar::currentChanged, views, [views, &report](int index) {
        // The figures read every row: the rows behind one of them are a look at the transactions only.
        if (index != 0 && report.data().narrowing())
            report.setNarrowing(std::nullopt);
        views->setCurrentIndex(index);
    });
    // Going to index 0 leaves the narrowing alone, so the rows a drill-down picked stay in view.
    const auto showTransactions = [this] { m_switch->setCurrentIndex(0); };
    connect(m_summary, &SummaryPanel::drilledDown, m_switch, showTransactions);
    connect(m_overTime, &OverTimePanel::drilledDown, m_switch, showTransactions);
    connect(m_budget, &BudgetPanel::drilledDown, m_switch, showTransactions);
    connect(m_balances, &BalancesPanel::drilledDown, m_switch, showTransactions);
    connect(m_summary, &SummaryPanel::fileSaved, this, &ReportViews::fileSaved);
    connect(m_overTime, &OverTimePanel::fileSaved, this, &ReportViews::fileSaved);
    connect(m_budget, &BudgetPanel::fileSaved, this, &ReportViews::fileSaved);
}

ReportViewState ReportViews::state() const
{
    ReportViewState state;
    // A bar without a current tab reports -1; the state then keeps its default view.
    if (const int index = m_switch->currentIndex();
        index >= 0 && index < static_cast<int>(std::size(ViewsInSwitch)))
        state.view = ViewsInSwitch[index];
    m_summary->writeState(state);
    m_overTime->writeState(state);
    m_budget->writeState(state);
    m_balances->writeState(state);
    return state;
}

void ReportViews::setState(const ReportViewState& state)
{
    m_summary->readState(state);
    m_overTime->readState(state);
    m_budget->readState(state);
    m_balances->readState(state);
    // The switch moves last, so the view that comes up already has its choices.
    m_switch->setCurrentIndex(
        static_cast<int>(std::find(std::begin(ViewsInSwitch), std::end(ViewsInSwitch), state.view) -
                         std::begin(ViewsInSwitch)));
}

SummaryPanel* ReportViews::shownSummary() const
{
    return IfShown(m_summary, *this);
}

OverTimePanel* ReportViews::shownOverTime() const
{
    return IfShown(m_overTime, *this);
}

BudgetPanel* ReportViews::shownBudget() const
{
    return IfShown(m_budget, *this);
}

BalancesPanel* ReportViews::shownBalances() const
{
    return IfShown(m_balances, *this);
}

void KeepScrollButtonsOutOfTabOrder(QTabBar& bar)
{
    for (QToolButton* arrow : bar.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        arrow->setFocusPolicy(Qt::NoFocus);
}

} // namespace quillet
