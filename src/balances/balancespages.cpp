/*
 * Shows the balances through the PrintableGrid interface, with line numbers as indexes of m_lines
 * and value columns counted from the one after the account. Value column 0 is thus the currency
 * and column 1 the opening balance.
 */
#include "balances/balancespages.h"

#include "balances/balancetexts.h"

#include <array>
#include <numeric>

namespace quillet {

namespace {

// The value columns are the balances' columns after the account's, named
// short enough for the width of a page's value column.
constexpr int FirstValue = BalanceColumns::Currency;
// The titles must keep the order of the balance columns; with one too few, the last entry would be
// a null pointer.
constexpr std::array<const char*, BalanceColumns::Count - FirstValue> ValueTitles{
    "Currency", "Opening", "Money in", "Money out", "Closing"};

} // namespace

// m_lines points into m_balances, so it must be declared after it and be filled from the member,
// the parameter having been moved from.
PrintableBalances::PrintableBalances(Balances balances)
    : m_balances(std::move(balances)), m_lines(m_balances.lines())
{
}

int PrintableBalances::valueColumnCount() const
{
    return BalanceColumns::Count - FirstValue;
}

std::string PrintableBalances::valueColumnName(int column) const
{
    return ValueTitles[static_cast<std::size_t>(column)];
}

std::string PrintableBalances::lineText(int line) const
{
    return m_lines[static_cast<std::size_t>(line)]->name;
}

bool PrintableBalances::strongLine(int line) const
{
    return m_lines[static_cast<std::size_t>(line)]->netWorth;
}

std::optional<PrintableGrid::Value> PrintableBalances::value(int line, int column) const
{
    const BalanceLine& shown = *m_lines[static_cast<std::size_t>(line)];
    const int balanceColumn = column + FirstValue;
    if (balanceColumn == BalanceColumns::Currency)
        return Value{m_balances.currency(shown.currency).name, false};
    // The second member marks an amount below zero; for the currency's name it is false.
    return Value{BalanceAmountText(m_balances, shown, balanceColumn),
                 BalanceAmount(shown, balanceColumn) < 0};
}

std::vector<int> PrintableBalances::lines() const
{
    std::vector<int> lines(m_lines.size());
    std::iota(lines.begin(), lines.end(), 0);
    return lines;
}

} // namespace quillet
