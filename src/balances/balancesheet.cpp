/*
 * Lays the balances out as a sheet in two passes over the same lines: the first measures texts and
 * amounts for the column widths, the second writes the cells. Both passes take each line's money
 * format from its own currency, so the widths fit the amounts as they are shown.
 */
#include "balances/balancesheet.h"

#include "balances/balancetexts.h"
#include "spreadsheet/columnwidths.h"
#include "spreadsheet/numberformats.h"
#include "spreadsheet/sheet.h"

namespace quillet {

bool BalancesSheet::write(Sheet& sheet, const std::atomic<bool>&) const
{
    const std::vector<std::string> titles(BalanceColumnTitles.begin(), BalanceColumnTitles.end());
    const std::vector<const BalanceLine*> lines = m_balances.lines();
    // The return type is spelled out because a lambda would otherwise return a copy of the format.
    const auto formatOf = [this](const BalanceLine& line) -> const TMoneyFormat& {
        return m_balances.currency(line.currency).format;
    };
    ColumnWidths widths(BalanceColumns::Count);
    widths.headers(titles);
    for (const BalanceLine* line : lines) {
        widths.text(BalanceColumns::Account, line->name);
        widths.text(BalanceColumns::Currency, m_balances.currency(line->currency).name);
        for (int column = BalanceColumns::Opening; column < BalanceColumns::Count; ++column)
            widths.amount(column, BalanceAmount(*line, column), formatOf(*line));
    }
    widths.apply(sheet, MoneyFormat);

    sheet.writeHeaderRow(titles, static_cast<int>(lines.size()));
    const CellFormat bold = sheet.format({{}, true});
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const BalanceLine& line = *lines[index];
        // Row 0 holds the titles, so the first line goes to row 1.
        const int row = static_cast<int>(index) + 1;
        const bool netWorth = line.netWorth;
        // The format is asked for line by line, as neighbouring lines may be in different
        // currencies.
        const CellFormat money = sheet.format({MoneyNumberFormat(formatOf(line)), netWorth});
        sheet.writeText(row, BalanceColumns::Account, line.name, netWorth ? bold : nullptr);
        sheet.writeText(row, BalanceColumns::Currency, m_balances.currency(line.currency).name,
                        netWorth ? bold : nullptr);
        for (int column = BalanceColumns::Opening; column < BalanceColumns::Count; ++column)
            sheet.writeMoney(row, column, BalanceAmount(line, column), money);
    }
    // The stop flag is not consulted, so the result is always true.
    return true;
}

} // namespace quillet
