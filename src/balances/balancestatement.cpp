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
                                  DateValue endDate, const StatementChoice& choice, bool holdsReceived,
                                  bool byDay)
{
    std::string ids;
    for (const std::int64_t id : accountIds)
        ids += (ids.empty() ? "" : ",") + IntegerText(id);
    const std::string received =
        holdsReceived
            ? "CASE WHEN IFNULL(CHECKINGACCOUNT_V1.TOTRANSAMOUNT,0)=0 THEN CHECKINGACCOUNT_V1.TRANSAMOUNT"
              " ELSE CHECKINGACCOUNT_V1.TOTRANSAMOUNT END"
            : "CHECKINGACCOUNT_V1.TRANSAMOUNT";
    // Both forms of TRANSDATE, with or without a time, compare as texts: "~" sorts after any time.
    const std::string from = QuoteText(DateText(startDate, "yyyy-mm-dd"));
    const std::string lastDay = QuoteText(DateText(endDate, "yyyy-mm-dd") + "~");
    return "SELECT CHECKINGACCOUNT_V1.ACCOUNTID AS " + std::string(FlowFromColumn) +
           ",CASE WHEN CHECKINGACCOUNT_V1.TRANSCODE='Transfer' THEN CHECKINGACCOUNT_V1.TOACCOUNTID END AS " +
           std::string(FlowToColumn) + ",CHECKINGACCOUNT_V1.TRANSCODE IN ('Withdrawal','Transfer') AS " +
           std::string(FlowOutColumn) + ",CHECKINGACCOUNT_V1.TRANSDATE<" + from + " AS " +
           std::string(FlowBeforeColumn) + "," + Tenths("CHECKINGACCOUNT_V1.TRANSAMOUNT") + " AS " +
           std::string(FlowAmountColumn) + "," + Tenths(received) + " AS " + std::string(FlowReceivedColumn) +
           (byDay ? ",substr(CHECKINGACCOUNT_V1.TRANSDATE,1,10) AS " + std::string(FlowDayColumn) : "") +
           " FROM CHECKINGACCOUNT_V1 WHERE " + CountedRowsCondition(choice) +
           (byDay ? " AND CHECKINGACCOUNT_V1.TRANSDATE>=" + from : "") +
           " AND CHECKINGACCOUNT_V1.TRANSDATE<=" + lastDay + " AND (CHECKINGACCOUNT_V1.ACCOUNTID IN (" + ids +
           ") OR (CHECKINGACCOUNT_V1.TRANSCODE='Transfer' AND CHECKINGACCOUNT_V1.TOACCOUNTID IN (" + ids +
           "))) GROUP BY 1,2,3,4" + (byDay ? ",7" : "");
}

void VisitBalanceFlows(Connection& connection, const std::vector<std::int64_t>& accountIds,
                       DateValue startDate, DateValue endDate, const StatementChoice& choice,
                       bool holdsReceived, bool byDay,
                       const std::function<void(const BalanceFlow& flow)>& visit)
{
    const auto asked = [&](std::int64_t id) {
        return std::find(accountIds.begin(), accountIds.end(), id) != accountIds.end();
    };
    Query query(connection);
    query.setParamCheck(false);
    query.setSql(BalanceFlowsStatement(accountIds, startDate, endDate, choice, holdsReceived, byDay));
    query.Open();
    for (query.First(); !query.Eof(); query.Next()) {
        BalanceFlow flow;
        flow.before = query.FieldInt(FlowBeforeColumn) != 0;
        flow.day = byDay ? query.FieldText(FlowDayColumn) : std::string_view();
        flow.account = query.FieldInt(FlowFromColumn);
        if (asked(flow.account)) {
            flow.out = query.FieldInt(FlowOutColumn) != 0;
            const Money amount = query.FieldInt(FlowAmountColumn);
            flow.amount = flow.out ? -amount : amount;
            visit(flow);
        }
        if (query.FieldText(FlowToColumn).empty())
            continue;
        flow.account = query.FieldInt(FlowToColumn);
        if (asked(flow.account)) {
            flow.out = false;
            flow.amount = query.FieldInt(FlowReceivedColumn);
            visit(flow);
        }
    }
}

} // namespace quillet
