/*
 * Writes the balances as CSV text, the lines in the order Balances::lines gives them.
 */
#include "balances/balancescsv.h"

#include "balances/balances.h"
#include "balances/balancetexts.h"
#include "output/csv.h"

namespace quillet {

std::string BalancesCsv(const Balances& balances, CsvAmounts amounts)
{
    std::string block;
    AppendCsvLine(block, {BalanceColumnTitles.begin(), BalanceColumnTitles.end()});
    for (const BalanceLine* line : balances.lines()) {
        std::vector<std::string> cells{line->name, balances.currency(line->currency).name};
        // The two text cells above fill the columns before Opening, so the cells match the titles
        // only while Opening is the third column.
        for (int column = BalanceColumns::Opening; column < BalanceColumns::Count; ++column)
            cells.push_back(BalanceAmountText(balances, *line, column, amounts));
        AppendCsvLine(block, cells);
    }
    return block;
}

} // namespace quillet
