#include "reporttab.h"

#include "report/qvreport.h"
#include "text/moneytext.h"

#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>

#include <charconv>
#include <stdexcept>
#include <string>

namespace quillet::bench {

namespace {

// The report area of the main window at its start-up size.
constexpr int TabWidth = 600;
constexpr int TabHeight = 520;

int Number(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("not a yyyy-mm-dd date: " + std::string(text));
    return value;
}

} // namespace

ReportTab::ReportTab(Connection& connection) : m_tab(std::make_unique<QWidget>())
{
    m_tab->resize(TabWidth, TabHeight);
    auto* layout = new QVBoxLayout(m_tab.get());
    layout->setContentsMargins(0, 0, 0, 0);
    m_report = new TQVReport(m_tab.get(), connection);
    m_report->setObjectName(QStringLiteral("QVReport"));
    layout->addWidget(m_report);
}

ReportTab::~ReportTab() = default;

void ReportTab::selectAllAccounts()
{
    for (int i = 0; i < m_report->FAccounts->count(); ++i)
        m_report->FAccounts->GetAccount(i)->Selected = true;
}

void ReportTab::paint()
{
    m_tab->grab();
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
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        throw std::runtime_error("not a yyyy-mm-dd date: " + std::string(text));
    return EncodeDate(Number(text.substr(0, 4)), Number(text.substr(5, 2)), Number(text.substr(8, 2)));
}

} // namespace quillet::bench
