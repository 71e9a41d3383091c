/*
 * Turns the rows of a report into signed movements of the named accounts, handing each to the
 * visitor as it is found. Accounts are matched by name through a lookup table, and a row that
 * touches none of them is passed over.
 */
#include "balances/rowflows.h"

#include "db/query.h"
#include "db/rowset.h"
#include "report/reportcolumns.h"
#include "report/reportstatement.h"

#include <string_view>
#include <unordered_map>

namespace quillet {

void VisitRowFlows(const RowSet& rows, const std::vector<std::string>& accounts,
                   const std::function<void(const RowFlow& flow)>& visit)
{
    // The keys are views into the caller's strings, so the accounts must stay unchanged during the
    // call.
    std::unordered_map<std::string_view, std::size_t> indexOf;
    // Runs backwards so that the first index of a repeated name is written last and wins.
    for (std::size_t index = accounts.size(); index-- > 0;)
        indexOf[accounts[index]] = index;
    const ReportColumns columns(rows);
    const int received = rows.columnIndex(ReceivedColumn);
    for (std::size_t row = 0; row < rows.rowCount(); ++row) {
        const std::string_view code = columns.text(rows, row, ReportColumns::CodeColumn);
        const bool transfer = code == "Transfer";
        const auto source = indexOf.find(columns.text(rows, row, ReportColumns::FromAccountColumn));
        const auto target =
            transfer ? indexOf.find(columns.text(rows, row, ReportColumns::ToAccountColumn)) : indexOf.end();
        if (source == indexOf.end() && target == indexOf.end())
            continue;
        const Money amount = columns.amount(rows, row);
        if (source != indexOf.end()) {
            const bool out = transfer || code == "Withdrawal";
            visit({row, source->second, out ? -amount : amount, out});
        }
        // A transfer between two named accounts is visited twice, source first: 100 sent and 90
        // received gives -100, then 90.
        if (target != indexOf.end()) {
            const std::optional<Money> arrived =
                received < 0 ? std::nullopt : TryMoneyFromField(rows.text(row, received));
            visit({row, target->second, arrived && *arrived != 0 ? *arrived : amount, false});
        }
    }
}

} // namespace quillet
