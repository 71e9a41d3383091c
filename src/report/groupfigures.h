#pragma once

#include "text/money.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quillet {

class ReportResult;

// What the summary and the grid over time share when they group a result's
// rows: the names of groups without a value, the split sums of money in and
// out, and the blocks of amounts shown each in its own currency.

// What a group of rows without a value in a report column is called on screen
// and in files, such as "(no category)"; "(no date)" for the date column.
std::string EmptyGroupNameOf(int reportColumn);
// What a currency without a name is called.
std::string EmptyCurrencyName();

// Adds the amount to moneyIn when above zero, else to moneyOut; false, with
// both as they were, when the sum would leave the Money range.
bool AddSplit(Money& moneyIn, Money& moneyOut, Money amount);

// The signed amounts of a group: those above zero as money in, the others as
// money out, each with its count. Sums never leave the Money range: an add
// that would answers false and leaves the sums as they were.
struct SplitSums
{
    Money moneyIn = 0;
    Money moneyOut = 0;
    std::uint32_t countIn = 0;
    std::uint32_t countOut = 0;

    bool add(Money amount);
    bool add(const SplitSums& more);
};

// With each amount shown in its own account's currency, the currencies of a
// result's rows: one block per currency in the order of the currency totals,
// each written in its currency's format. With the amounts converted, one block
// of the base currency.
struct CurrencyBlock
{
    std::uint32_t currency = 0;
    std::string name;
    std::shared_ptr<const TMoneyFormat> format;
};
std::vector<CurrencyBlock> ShownCurrencyBlocks(const ReportResult& result);

} // namespace quillet
