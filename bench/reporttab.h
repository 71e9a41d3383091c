#pragma once

#include "text/money.h"

#include <memory>
#include <string_view>

class QWidget;

namespace quillet {
class Connection;
class TQVReport;
} // namespace quillet

namespace quillet::bench {

// A report panel in a tab the size of the main window's report area, named as
// the main window names it; the TQVReport constructor runs in this one.
class ReportTab
{
public:
    explicit ReportTab(Connection& connection);
    ~ReportTab();

    TQVReport& report() const { return *m_report; }
    // Every account ticked, as the main window leaves them after opening a file.
    void selectAllAccounts();
    // Renders the tab once, as its first paint does.
    void paint();

private:
    std::unique_ptr<QWidget> m_tab;
    TQVReport* m_report;
};

// The report of every account over the whole range as the program makes it: the
// TQVReport constructor, RunReport (its FillGrid included) and the first paint.
double TimeWholeReport(Connection& connection);

// A range that holds every transaction of the file.
DateValue WholeRangeStart();
DateValue WholeRangeEnd();
// A stored yyyy-mm-dd text as a date.
DateValue DateFromText(std::string_view text);

} // namespace quillet::bench
