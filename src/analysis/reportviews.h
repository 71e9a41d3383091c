#pragma once

class QWidget;

namespace quillet {

class TQVReport;

// Lays out a report's tab: the report, and its summary in the same place, with a
// bar under them that switches between "Transactions" and "Summary". Both stay
// children of the tab, and each keeps its state while the other is shown.
void LayOutReportViews(QWidget& tab, TQVReport& report);

} // namespace quillet
