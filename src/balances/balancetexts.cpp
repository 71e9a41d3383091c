/*
 * Picks the figure of a balance line that belongs to a column and writes it as text.
 * BalanceAmountText gets its number from BalanceAmount and its format from the line's currency.
 */
#include "balances/balancetexts.h"

#include "balances/balances.h"
#include "text/moneytext.h"

namespace quillet {

Money BalanceAmount(const BalanceLine& line, int column)
{
    switch (column) {
    case BalanceColumns::Opening:
        return line.figures.opening;
    case BalanceColumns::MoneyIn:
        return line.figures.moneyIn;
    case BalanceColumns::MoneyOut:
        return line.figures.moneyOut;
    // Closing lands here, and so would Account or Currency, which have no amount of their own.
    default:
        return line.figures.closing;
    }
}

std::string BalanceAmountText(const Balances& balances, const BalanceLine& line, int column,
                              CsvAmounts amounts)
{
    const TMoneyFormat& format = balances.currency(line.currency).format;
    const Money amount = BalanceAmount(line, column);
    return amounts == CsvAmounts::Plain ? PlainMoneyText(format, amount) : MoneyText(format, amount);
}

} // namespace quillet
