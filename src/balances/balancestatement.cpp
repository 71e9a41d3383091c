#include "balances/balancestatement.h"

#include "db/query.h"
#include "text/moneytext.h"

#include <algorithm>

namespace quillet {

namespace {

std::string Tenths(const std::string& amount)
{
    return "SUM(CAST(ROUND((" + amount + ")*10000) AS INTEGER))";
}

} // namespace

std::string BalanceFlowsStatement(const std::vector<std::int64_t>& accountIds, DateValue startDate,
                                  const StatementChoice& choice, bool holdsReceived)
{
    std::string ids;
    for (const std::int64_t id : accountIds)
        ids += (ids.empty() ? "" : ",") + IntegerText(id);
    const std::string received =
        holdsReceived
            ? "CASE WHEN IFNULL(CHECKINGACCOUNT_V1.TOTRANSAMOUNT,0)=0 THEN CHECKINGACCOUNT_V1.TRANSAMOUNT"
              " ELSE CHECKINGACCOUNT_V1.TOTRANSAMOUNT END"
            : "CHECKINGACCOUNT_V1.TRANSAMOUNT";
    // Both forms of TRANSDATE, with or without a time, sort after the day before as texts.
    const std::string from = QuoteText(DateText(startDate, "yyyy-mm-dd"));
    return "SELECT CHECKINGACCOUNT_V1.ACCOUNTID AS " + std::string(FlowFromColumn) +
           ",CASE WHEN CHECKINGACCOUNT_V1.TRANSCODE='Transfer' THEN CHECKINGACCOUNT_V1.TOACCOUNTID END AS " +
           std::string(FlowToColumn) + ",CHECKINGACCOUNT_V1.TRANSCODE IN ('Withdrawal','Transfer') AS " +
           std::string(FlowOutColumn) + "," + Tenths("CHECKINGACCOUNT_V1.TRANSAMOUNT") + " AS " +
           std::string(FlowAmountColumn) + "," + Tenths(received) + " AS " + std::string(FlowReceivedColumn) +
           " FROM CHECKINGACCOUNT_V1 WHERE " + CountedRowsCondition(choice) +
           " AND CHECKINGACCOUNT_V1.TRANSDATE<" + from + " AND (CHECKINGACCOUNT_V1.ACCOUNTID IN (" + ids +
           ") OR (CHECKINGACCOUNT_V1.TRANSCODE='Transfer' AND CHECKINGACCOUNT_V1.TOACCOUNTID IN (" + ids +
           "))) GROUP BY 1,2,3";
}

void VisitBalanceFlows(Connection& connection, const std::vector<std::int64_t>& accountIds,
                       DateValue startDate, const StatementChoice& choice, bool holdsReceived,
                       const std::function<void(std::int64_t account, Money amount)>& visit)
{
    const auto asked = [&](std::int64_t id) {
        return std::find(accountIds.begin(), accountIds.end(), id) != accountIds.end();
    };
    Query query(connection);
    query.setParamCheck(false);
    query.setSql(BalanceFlowsStatement(accountIds, startDate, choice, holdsReceived));
    query.Open();
    for (query.First(); !query.Eof(); query.Next()) {
        if (const std::int64_t source = query.FieldInt(FlowFromColumn); asked(source)) {
            const Money amount = query.FieldInt(FlowAmountColumn);
            visit(source, query.FieldInt(FlowOutColumn) != 0 ? -amount : amount);
        }
        if (query.FieldText(FlowToColumn).empty())
            continue;
        if (const std::int64_t target = query.FieldInt(FlowToColumn); asked(target))
            visit(target, query.FieldInt(FlowReceivedColumn));
    }
}

} // namespace quillet
