#pragma once

#include "output/csvamounts.h"
#include "text/money.h"

#include <array>
#include <string>
#include <string_view>

namespace quillet {

class Balances;
struct BalanceLine;

// The columns of the balances, as the view, the CSV, the sheet and the pages lay them out.
namespace BalanceColumns {
inline constexpr int Account = 0;
inline constexpr int Currency = 1;
inline constexpr int Opening = 2;
inline constexpr int MoneyIn = 3;
inline constexpr int MoneyOut = 4;
inline constexpr int Closing = 5;
inline constexpr int Count = 6;
} // namespace BalanceColumns

inline constexpr std::array<std::string_view, BalanceColumns::Count> BalanceColumnTitles{
    "ACCOUNT", "CURRENCY", "OPENING BALANCE", "MONEY IN", "MONEY OUT", "CLOSING BALANCE"};

// The amount of an amount column (Opening to Closing).
Money BalanceAmount(const BalanceLine& line, int column);
// The amount written in its currency's money format, or as a plain number with its digits.
std::string BalanceAmountText(const Balances& balances, const BalanceLine& line, int column,
                              CsvAmounts amounts = CsvAmounts::AsShown);

} // namespace quillet
