/*
 * Works out an account's balance after each row and supplies the maker that does so for a report's
 * run. The constructor first gathers what each row moved, then carries the balance through the
 * rows once, so that later lookups just index the result.
 */
#include "balances/runningbalance.h"

#include "balances/balances.h"
#include "balances/rowflows.h"
#include "db/rowset.h"

namespace quillet {

RunningBalance::RunningBalance(const RowSet& rows, const std::string& account, Money opening,
                               TMoneyFormat format)
    : m_after(rows.rowCount(), 0), m_format(std::move(format))
{
    std::vector<Money> moved(rows.rowCount(), 0);
    // Flows are added up per row because a transfer from the account to itself brings two.
    VisitRowFlows(rows, {account},
                  [&](const RowFlow& flow) { moved[flow.row] = AddToBalance(moved[flow.row], flow.amount); });
    Money balance = opening;
    for (std::size_t row = 0; row < moved.size(); ++row) {
        // With an opening of 1000 and rows moving -200 and 50, the stored balances are 800 and
        // 850.
        balance = AddToBalance(balance, moved[row]);
        m_after[row] = balance;
    }
}

bool HasOneAccount(const ReportData& report)
{
    int selected = 0;
    for (int i = 0; i < report.accounts().count(); ++i)
        selected += report.accounts().GetAccount(i)->Selected ? 1 : 0;
    return selected == 1;
}

ReportData::AddedColumnMaker RunningBalanceMaker(const ReportData& report)
{
    // The maker keeps a reference to the report, which must outlive it. The selection is checked
    // at each run, not when the maker is created.
    return [&report](const RowSet& rows, DateValue startDate,
                     DateValue endDate) -> std::shared_ptr<const AddedColumn> {
        if (!HasOneAccount(report))
            return nullptr;
        BalanceRequest request = ReportBalanceRequest(report);
        // The run's own dates replace those of the report's request, so the opening balance fits
        // the rows given.
        request.startDate = startDate;
        request.endDate = endDate;
        // The opening balance alone: the rows give the rest.
        const Balances balances =
            ReadBalances(report.DataSet().connection(), report.currencyBook(), request, nullptr, MoneyFormat);
        const BalanceLine& line = balances.accounts().front();
        return std::make_shared<RunningBalance>(rows, line.name, line.figures.opening,
                                                balances.currency(line.currency).format);
    };
}

} // namespace quillet
