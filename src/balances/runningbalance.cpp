#include "balances/runningbalance.h"

#include "balances/balances.h"
#include "db/query.h"
#include "db/rowset.h"
#include "report/reportcolumns.h"
#include "report/reportstatement.h"
#include "text/moneytext.h"

#include <stdexcept>

namespace quillet {

namespace {

Money Add(Money a, Money b)
{
    const std::optional<Money> sum = CheckedSum(a, b);
    if (!sum)
        throw std::overflow_error(BalancesTooLargeText);
    return *sum;
}

} // namespace

RunningBalance::RunningBalance(const RowSet& rows, const std::string& account, Money opening,
                               TMoneyFormat format)
    : m_format(std::move(format))
{
    const ReportColumns columns(rows);
    const int received = rows.columnIndex(ReceivedColumn);
    m_after.reserve(rows.rowCount());
    Money balance = opening;
    for (std::size_t row = 0; row < rows.rowCount(); ++row) {
        const std::string_view code = columns.text(rows, row, ReportColumns::CodeColumn);
        const bool transfer = code == "Transfer";
        const Money amount = columns.amount(rows, row);
        if (columns.text(rows, row, ReportColumns::FromAccountColumn) == account)
            balance = Add(balance, transfer || code == "Withdrawal" ? -amount : amount);
        if (transfer && columns.text(rows, row, ReportColumns::ToAccountColumn) == account) {
            const std::optional<Money> arrived =
                received < 0 ? std::nullopt : TryMoneyFromField(rows.text(row, received));
            balance = Add(balance, arrived && *arrived != 0 ? *arrived : amount);
        }
        m_after.push_back(balance);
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
    return [&report](const RowSet& rows, DateValue startDate,
                     DateValue endDate) -> std::shared_ptr<const AddedColumn> {
        if (!HasOneAccount(report))
            return nullptr;
        BalanceRequest request = ReportBalanceRequest(report);
        request.startDate = startDate;
        request.endDate = endDate;
        const Balances balances =
            ReadBalances(report.DataSet().connection(), report.currencyBook(), request, MoneyFormat);
        const BalanceLine& line = balances.accounts().front();
        return std::make_shared<RunningBalance>(rows, line.name, line.figures.opening,
                                                balances.currency(line.currency).format);
    };
}

} // namespace quillet
