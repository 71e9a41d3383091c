#include "balances/balancestatement.h"

#include "text/moneytext.h"

namespace quillet {

namespace {

std::string Tenths(const std::string& amount)
{
    return "SUM(CAST(ROUND((" + amount + ")*10000) AS INTEGER))";
}

} // namespace

std::string BalanceFlowsStatement(const std::vector<std::int64_t>& accountIds, DateValue startDate,
                                  DateValue endDate, const StatementChoice& choice, bool holdsReceived)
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
           " FROM CHECKINGACCOUNT_V1 WHERE " + CountedRowsCondition(choice) +
           " AND CHECKINGACCOUNT_V1.TRANSDATE<=" + lastDay + " AND (CHECKINGACCOUNT_V1.ACCOUNTID IN (" + ids +
           ") OR (CHECKINGACCOUNT_V1.TRANSCODE='Transfer' AND CHECKINGACCOUNT_V1.TOACCOUNTID IN (" + ids +
           "))) GROUP BY 1,2,3,4";
}

} // namespace quillet
