#pragma once

#include "text/money.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;

namespace quillet {

// The name of the aggregate that AddBalanceSums adds to a connection.
inline constexpr std::string_view BalanceSumsFunction = "qvbalancesums";

// Adds the aggregate qvbalancesums(source, target, out, amount, received): per
// account id, the sum of -amount (out) or amount as the source, and of received
// as the target where target is not NULL; amounts are integers. It adds in one
// pass what GROUP BY would sort first, and gives its sums as the text
// "id sum" per line; it fails with BalancesTooLargeText when a sum leaves the
// Money range.
void AddBalanceSums(sqlite3* db);

// The sums of the aggregate's text, in the order of their ids.
std::vector<std::pair<std::int64_t, Money>> ReadBalanceSums(std::string_view text);

} // namespace quillet
