#pragma once

#include "report/addedcolumn.h"
#include "report/reportdata.h"

#include <string>
#include <vector>

namespace quillet {

class RowSet;

// One account's balance after each row of a run, taken in the rows' order (the
// order of their dates), from its balance at the start, each row moving it as
// VisitRowFlows tells. Each row keeps its balance in whatever order it is shown.
class RunningBalance : public AddedColumn
{
public:
    // Throws std::overflow_error (BalancesTooLargeText) for a balance beyond the Money range.
    RunningBalance(const RowSet& rows, const std::string& account, Money opening, TMoneyFormat format);

    std::string title() const override { return "BALANCE"; }
    Money amount(std::uint32_t row) const override { return m_after[row]; }
    const TMoneyFormat& format() const override { return m_format; }

private:
    std::vector<Money> m_after;
    TMoneyFormat m_format;
};

// Makes the running balance of the report's one selected account after every
// run, its opening balance read by the balances' statement; none while the
// report has another number of accounts selected.
ReportData::AddedColumnMaker RunningBalanceMaker(const ReportData& report);

// Whether the report has exactly one account selected, as a running balance needs.
bool HasOneAccount(const ReportData& report);

} // namespace quillet
