/*
 * Turns a click on an account's money in or money out into a filter for the report rows behind
 * that figure.
 */
#include "balances/balancesdrill.h"

#include "balances/balances.h"
#include "balances/balancetexts.h"
#include "text/moneytext.h"

namespace quillet {

std::optional<RowNarrowing> BalanceNarrowing(const Balances& balances, const BalanceLine& line, int column)
{
    // A closing or opening balance also rests on days before the range, which a filter over the
    // range's dates could not show.
    if (line.netWorth || (column != BalanceColumns::MoneyIn && column != BalanceColumns::MoneyOut))
        return std::nullopt;
    const bool in = column == BalanceColumns::MoneyIn;
    RowNarrowing narrowing;
    narrowing.label = line.name + (in ? ", money in" : ", money out");
    narrowing.fromDate = DateText(balances.startDate(), "yyyy-mm-dd");
    narrowing.toDate = DateText(balances.endDate(), "yyyy-mm-dd");
    narrowing.flow = RowNarrowing::AccountFlow{line.name, in ? RowNarrowing::AccountFlow::Side::In
                                                             : RowNarrowing::AccountFlow::Side::Out};
    return narrowing;
}

} // namespace quillet
