#pragma once

class QTabBar;
class QWidget;

namespace quillet {

class BalancesPanel;
class BudgetPanel;
class OverTimePanel;
class SummaryPanel;
class TQVReport;

// Lays out a report's tab: the report, and its summary in the same place, with a
// bar under them that switches between "Transactions" and "Summary". Both stay
// children of the tab, and each keeps its state while the other is shown.
void LayOutReportViews(QWidget& tab, TQVReport& report);

// The arrows a tab bar shows when its tabs do not fit are for the mouse: the
// arrow keys on the bar do their work, so Tab passes them by.
void KeepScrollButtonsOutOfTabOrder(QTabBar& bar);

// The tab's summary while it is the view shown, else null.
SummaryPanel* ShownSummary(const QWidget& tab);
// The tab's over-time grid while it is the view shown, else null.
OverTimePanel* ShownOverTime(const QWidget& tab);
// The tab's balances while they are the view shown, else null.
BalancesPanel* ShownBalances(const QWidget& tab);
// The tab's budget against actual while it is the view shown, else null.
BudgetPanel* ShownBudget(const QWidget& tab);

} // namespace quillet
