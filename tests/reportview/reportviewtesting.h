#pragma once

#include "reporttesting.h"
#include "reportview/qvreport.h"
#include "support/fakedialogs.h"

#include <QWidget>

#include <stdexcept>
#include <string>
#include <vector>

namespace quillet::test {

// A part of the report's view found by its name, as tests find every control:
// FGrid, FTotalPanel, FTotalLabel, FTotalFrame or FTopLine.
template <typename T> T& ViewPart(const TQVReport& report, const char* name)
{
    T* part = report.findChild<T*>(QString::fromLatin1(name));
    if (!part)
        throw std::logic_error(std::string("the report has no ") + name);
    return *part;
}

// Every test starts with the dollar format ("$1,234.50", "-$1,234.50") and fake
// dialogs, and gets its settings back afterwards.
class ReportTest : public ::testing::Test
{
protected:
    void TearDown() override;

    // A report in a tab on a finance database of AccountsSql and the given SQL.
    TQVReport& MakeReport(const std::string& sql);
    void Select(const std::vector<std::string>& accountNames);
    void Run(int startYear, int startMonth, int startDay, int endYear, int endMonth, int endDay);

    MoneyFormatGuard m_format{DollarFormat()};
    FakeDialogs m_dialogs;
    Connection m_connection;
    QWidget m_tab;
    TQVReport* m_report = nullptr;
};

} // namespace quillet::test
