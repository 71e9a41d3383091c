#pragma once

#include "analysis/reportviewstate.h"

#include <QWidget>

class QTabBar;

namespace quillet {

class BalancesPanel;
class BalancesPanel;
class BudgetPanel;
class OverTimePanel;
class SummaryPanel;
class TQVReport;

// A report's tab: the report, and its summary, over-time grid, budget and
// balances in the same place, with a bar under them that switches between
// "Transactions", "Summary", "Over time", "Budget" and "Balances". All stay
// children of the tab, and each keeps its state while another is shown.
class ReportViews : public QWidget
{
    Q_OBJECT
public:
    explicit ReportViews(QWidget* parent = nullptr);

    // Lays out the report, made as a child of this tab, and its views.
    void layOut(TQVReport& report);

    // The view shown and every view's choices.
    ReportViewState state() const;
    void setState(const ReportViewState& state);

    // The view while it is the one shown, else null.
    SummaryPanel* shownSummary() const;
    OverTimePanel* shownOverTime() const;
    BudgetPanel* shownBudget() const;
    BalancesPanel* shownBalances() const;

signals:
    // A file of one of the views was saved: its export or its pages.
    void fileSaved(const QString& path);

private:
    QTabBar* m_switch = nullptr;
    SummaryPanel* m_summary = nullptr;
    OverTimePanel* m_overTime = nullptr;
    BudgetPanel* m_budget = nullptr;
    BalancesPanel* m_balances = nullptr;
};

// The arrows a tab bar shows when its tabs do not fit are for the mouse: the
// arrow keys on the bar do their work, so Tab passes them by.
void KeepScrollButtonsOutOfTabOrder(QTabBar& bar);

} // namespace quillet
