/*
 * Sums what each account moved before the start of a range, with one SQL statement over the
 * transactions. An aggregate function registered on the connection does the adding and returns the
 * sums for all accounts as one text, which VisitBalanceFlows takes apart and hands to its visitor.
 */
#include "balances/balancestatement.h"

#include "balances/balancesums.h"
#include "db/connection.h"
#include "db/query.h"
#include "text/moneytext.h"

#include <algorithm>

namespace quillet {

namespace {

// Gives the amount as a whole number of ten-thousandths, so 12.34 becomes 123400 and the sums are
// exact. ROUND comes before the cast because the cast cuts off: a product just below a whole
// number would lose a unit.
std::string Tenths(const std::string& amount)
{
    return "CAST(ROUND((" + amount + ")*10000) AS INTEGER)";
}

} // namespace

std::string BalanceFlowsStatement(const std::vector<std::int64_t>& accountIds, DateValue startDate,
                                  const StatementChoice& choice, bool holdsReceived)
{
    std::string ids;
    for (const std::int64_t id : accountIds)
        ids += (ids.empty() ? "" : ",") + IntegerText(id);
    // An arriving amount of zero or NULL counts as not given, and the target then receives the
    // amount that was sent.
    const std::string received =
        holdsReceived
            ? "CASE WHEN IFNULL(CHECKINGACCOUNT_V1.TOTRANSAMOUNT,0)=0 THEN CHECKINGACCOUNT_V1.TRANSAMOUNT"
              " ELSE CHECKINGACCOUNT_V1.TOTRANSAMOUNT END"
            : "CHECKINGACCOUNT_V1.TRANSAMOUNT";
    // Both forms of TRANSDATE, with or without a time, sort after the day before as texts.
    const std::string from = QuoteText(DateText(startDate, "yyyy-mm-dd"));
    // A row qualifies when either side is an account asked for. The function gets source and
    // target together, so a transfer between two listed accounts needs a single row to move both
    // balances.
    return "SELECT " + std::string(BalanceSumsFunction) +
           "(CHECKINGACCOUNT_V1.ACCOUNTID,CASE WHEN CHECKINGACCOUNT_V1.TRANSCODE='Transfer' THEN "
           "CHECKINGACCOUNT_V1.TOACCOUNTID END,CHECKINGACCOUNT_V1.TRANSCODE IN ('Withdrawal','Transfer')," +
           Tenths("CHECKINGACCOUNT_V1.TRANSAMOUNT") + "," + Tenths(received) + ") AS " +
           std::string(FlowSumsColumn) + " FROM CHECKINGACCOUNT_V1 WHERE " + CountedRowsCondition(choice) +
           " AND CHECKINGACCOUNT_V1.TRANSDATE<" + from + " AND (CHECKINGACCOUNT_V1.ACCOUNTID IN (" + ids +
           ") OR (CHECKINGACCOUNT_V1.TRANSCODE='Transfer' AND CHECKINGACCOUNT_V1.TOACCOUNTID IN (" + ids +
           ")))";
}

void VisitBalanceFlows(Connection& connection, const std::vector<std::int64_t>& accountIds,
                       DateValue startDate, const StatementChoice& choice, bool holdsReceived,
                       const std::function<void(std::int64_t account, Money amount)>& visit)
{
    if (!connection.handle())
        connection.Open();
    // The function has to be known to the open connection before the statement that calls it is
    // run.
    AddBalanceSums(connection.handle());
    Query query(connection);
    query.setParamCheck(false);
    query.setSql(BalanceFlowsStatement(accountIds, startDate, choice, holdsReceived));
    query.Open();
    if (query.Eof())
        return;
    // The sums can include the other side of a transfer, an account nobody asked for; dropping it
    // here lets ReadBalances look up the index without a check.
    for (const auto& [account, sum] : ReadBalanceSums(query.FieldText(FlowSumsColumn)))
        if (std::find(accountIds.begin(), accountIds.end(), account) != accountIds.end())
            visit(account, sum);
}

} // namespace quillet
