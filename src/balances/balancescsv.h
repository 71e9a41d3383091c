#pragma once

#include "output/csvamounts.h"

#include <string>

namespace quillet {

class Balances;

// The balances as CSV lines, each followed by CR LF: the header
// ACCOUNT,CURRENCY,OPENING BALANCE,MONEY IN,MONEY OUT,CLOSING BALANCE, a line
// per account, then the net worth lines. Amounts are written in their
// currency's money format, or as plain numbers with its digits.
std::string BalancesCsv(const Balances& balances, CsvAmounts amounts = CsvAmounts::AsShown);

} // namespace quillet
