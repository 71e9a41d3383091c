/*
 * Hosts a report panel in a parentless widget that is never shown, so the benchmarks can run and
 * draw it without a main window. Accounts are ticked before the report runs, and painting comes
 * last. The date helpers supply the range.
 */
#include "reporttab.h"

#include "benchclock.h"

#include "reportview/qvreport.h"
#include "text/moneytext.h"

#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>

#include <optional>
#include <stdexcept>
#include <string>

namespace quillet::bench {

namespace {

// The report area of the main window at its start-up size.
constexpr int TabWidth = 600;
constexpr int TabHeight = 520;

} // namespace

ReportTab::ReportTab(Connection& connection) : m_tab(std::make_unique<QWidget>())
{
    m_tab->resize(TabWidth, TabHeight);
    auto* layout = new QVBoxLayout(m_tab.get());
    layout->setContentsMargins(0, 0, 0, 0);
    // The raw pointer needs no delete: the panel is a child of m_tab and goes with it.
    m_report = new TQVReport(m_tab.get(), connection);
    m_report->setObjectName(QStringLiteral("QVReport"));
    layout->addWidget(m_report);
}

// Defined here because unique_ptr needs the complete QWidget, which the header only
// forward-declares.
ReportTab::~ReportTab() = default;

void ReportTab::selectAllAccounts()
{
    for (int i = 0; i < m_report->data().accounts().count(); ++i)
        m_report->data().accounts().GetAccount(i)->Selected = true;
}

void ReportTab::paint()
{
    // The pixmap is dropped; only the rendering matters.
    m_tab->grab();
}

double TimeWholeReport(Connection& connection)
{
    const Stopwatch clock;
    ReportTab tab(connection);
    tab.selectAllAccounts();
    tab.report().RunReport(WholeRangeStart(), WholeRangeEnd());
    tab.paint();
    // Read before tab is destroyed, so teardown is not counted.
    return clock.seconds();
}

DateValue WholeRangeStart()
{
    return EncodeDate(1900, 1, 1);
}

DateValue WholeRangeEnd()
{
    return EncodeDate(2099, 12, 31);
}

DateValue DateFromText(std::string_view text)
{
    const std::optional<CalendarDate> date = ParseStoredDate(text);
    if (!date)
        throw std::runtime_error("not a yyyy-mm-dd date: " + std::string(text));
    return EncodeDate(date->year, date->month, date->day);
}

} // namespace quillet::bench
