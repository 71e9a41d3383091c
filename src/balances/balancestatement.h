#pragma once

#include "balances/balancesums.h"
#include "report/reportstatement.h"
#include "text/money.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quillet {

class Connection;

// The column of BalanceFlowsStatement: the sums of BalanceSumsFunction.
inline constexpr std::string_view FlowSumsColumn = "QVSUMS";

// The one statement that sums, for each account, what the counted transactions
// of the accounts dated before startDate moved, in ten-thousandths as integers
// so that the sums are exact: as their source -TRANSAMOUNT for withdrawals and
// transfers and +TRANSAMOUNT for the other types, as a transfer's target what
// arrived (TOTRANSAMOUNT, or TRANSAMOUNT where it is NULL or 0, or where the
// file has no such column). Split parts play no part: a transaction moves its
// TRANSAMOUNT. It runs on a connection that has BalanceSumsFunction.
std::string BalanceFlowsStatement(const std::vector<std::int64_t>& accountIds, DateValue startDate,
                                  const StatementChoice& choice, bool holdsReceived);

// Runs the statement and gives what each account asked for moved before
// startDate, by id. Throws EDatabaseError.
void VisitBalanceFlows(Connection& connection, const std::vector<std::int64_t>& accountIds,
                       DateValue startDate, const StatementChoice& choice, bool holdsReceived,
                       const std::function<void(std::int64_t account, Money amount)>& visit);

} // namespace quillet
