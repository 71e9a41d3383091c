#pragma once

#include "report/reportstatement.h"
#include "text/money.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quillet {

class Connection;

// Names of the columns of BalanceFlowsStatement.
inline constexpr std::string_view FlowFromColumn = "QVFROM";
inline constexpr std::string_view FlowToColumn = "QVTO";
inline constexpr std::string_view FlowOutColumn = "QVOUT";
inline constexpr std::string_view FlowAmountColumn = "QVAMOUNT";
inline constexpr std::string_view FlowReceivedColumn = "QVRECEIVED";

// The one statement that sums the counted transactions of the accounts dated
// before startDate, in ten-thousandths as integers so that the sums are exact.
// A line per group of transactions sharing their source account (QVFROM), a
// transfer's target (QVTO, NULL for other types) and whether the source pays
// out (QVOUT: withdrawals and transfers), with the sum of TRANSAMOUNT
// (QVAMOUNT) and of what the target received (QVRECEIVED: TOTRANSAMOUNT, or
// TRANSAMOUNT where it is NULL or 0, or where the file has no such column).
// Split parts play no part: a transaction moves its TRANSAMOUNT.
std::string BalanceFlowsStatement(const std::vector<std::int64_t>& accountIds, DateValue startDate,
                                  const StatementChoice& choice, bool holdsReceived);

// Runs the statement and gives what each account asked for moved before
// startDate, by id: as the source of each group and as a transfer's target.
// Throws EDatabaseError.
void VisitBalanceFlows(Connection& connection, const std::vector<std::int64_t>& accountIds,
                       DateValue startDate, const StatementChoice& choice, bool holdsReceived,
                       const std::function<void(std::int64_t account, Money amount)>& visit);

} // namespace quillet
