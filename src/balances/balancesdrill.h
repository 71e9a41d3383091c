#pragma once

#include "report/rownarrowing.h"

#include <optional>

namespace quillet {

class Balances;
struct BalanceLine;

// The rows behind an account's money in or money out over the balances' dates;
// empty for another column or a net worth line.
std::optional<RowNarrowing> BalanceNarrowing(const Balances& balances, const BalanceLine& line, int column);

} // namespace quillet
