#pragma once

#include "report/reportstatement.h"
#include "text/money.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

class Connection;

// Names of the columns of BalanceFlowsStatement.
inline constexpr std::string_view FlowFromColumn = "QVFROM";
inline constexpr std::string_view FlowToColumn = "QVTO";
inline constexpr std::string_view FlowOutColumn = "QVOUT";
inline constexpr std::string_view FlowBeforeColumn = "QVBEFORE";
inline constexpr std::string_view FlowAmountColumn = "QVAMOUNT";
inline constexpr std::string_view FlowReceivedColumn = "QVRECEIVED";
inline constexpr std::string_view FlowDayColumn = "QVDAY";

// The one statement that sums the counted transactions of the accounts up to
// the end of endDate, in ten-thousandths as integers so that the sums are exact.
// A line per group of transactions sharing their source account (QVFROM), a
// transfer's target (QVTO, NULL for other types), whether the source pays out
// (QVOUT: withdrawals and transfers) and whether they are dated before
// startDate (QVBEFORE), with the sum of TRANSAMOUNT (QVAMOUNT) and of what the
// target received (QVRECEIVED: TOTRANSAMOUNT, or TRANSAMOUNT where it is NULL
// or 0, or where the file has no such column). Split parts play no part: a
// transaction moves its TRANSAMOUNT. byDay: only from startDate on, and also
// by the day (QVDAY, yyyy-mm-dd).
std::string BalanceFlowsStatement(const std::vector<std::int64_t>& accountIds, DateValue startDate,
                                  DateValue endDate, const StatementChoice& choice, bool holdsReceived,
                                  bool byDay = false);

// One account's share of a line of the statement: what it moved (negative when
// it paid out), whether as the source of a withdrawal or transfer, whether
// before startDate and, by day, on which day.
struct BalanceFlow
{
    std::int64_t account = 0;
    Money amount = 0;
    bool out = false;
    bool before = false;
    std::string_view day;
};

// Runs the statement and tells each line's flows of the accounts asked for: its
// source's, and a transfer target's. Throws EDatabaseError.
void VisitBalanceFlows(Connection& connection, const std::vector<std::int64_t>& accountIds,
                       DateValue startDate, DateValue endDate, const StatementChoice& choice,
                       bool holdsReceived, bool byDay,
                       const std::function<void(const BalanceFlow& flow)>& visit);

} // namespace quillet
