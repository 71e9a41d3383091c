/*
 * Writes the budget grid to a worksheet as a header row and one row for each grid line, the Total
 * last. A first pass over the lines only measures texts and amounts, and the widths are applied
 * before a cell is written; a second pass writes the cells. Both use the same lists of lines and
 * columns, so measured and written positions agree.
 */
#include "budget/budgetsheet.h"

#include "budget/budgetcolumns.h"
#include "spreadsheet/columnwidths.h"
#include "spreadsheet/numberformats.h"
#include "spreadsheet/sheet.h"

namespace quillet {

bool BudgetSheet::write(Sheet& sheet, const std::atomic<bool>&) const
{
    constexpr int Labels = 2;
    const std::vector<BudgetColumn> columns = BudgetColumns(m_grid);
    std::vector<std::string> titles{"Category", "Sub-category"};
    for (const BudgetColumn& column : columns)
        titles.push_back(BudgetColumnTitle(m_grid, column));
    const std::vector<int> lines = m_grid.everyLine();

    ColumnWidths widths(static_cast<int>(titles.size()));
    widths.headers(titles);
    for (const int line : lines) {
        const auto [category, subCategory] = m_grid.labelCells(line);
        widths.text(0, category);
        widths.text(1, subCategory);
        for (std::size_t column = 0; column < columns.size(); ++column)
            if (const std::optional<Money> value = BudgetColumnAmount(m_grid, line, columns[column]))
                widths.amount(Labels + static_cast<int>(column), *value, m_format);
    }
    widths.apply(sheet, m_format);

    // The count leaves out the Total line, which everyLine puts last.
    sheet.writeHeaderRow(titles, static_cast<int>(lines.size()) - 1);
    sheet.freezeColumns(Labels);
    sheet.groupUnderRowAbove();
    const CellFormat bold = sheet.format({{}, true});
    const std::string money = MoneyNumberFormat(m_format);
    const CellFormat plain = sheet.format({money});
    const CellFormat boldMoney = sheet.format({money, true});
    const CellFormat share = sheet.format({"0.0%"});
    const CellFormat boldShare = sheet.format({"0.0%", true});
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const int line = lines[index];
        const int row = static_cast<int>(index) + 1;
        const bool strong = line == BudgetGrid::TotalLine;
        // The Total line is ruled out first because its index, -1, has no entry in the grid's
        // lines. Deeper levels share outline level 1 with the first.
        if (!strong && m_grid.line(line).parent >= 0)
            sheet.setRowLevel(row, 1);
        const auto [category, subCategory] = m_grid.labelCells(line);
        sheet.writeText(row, 0, category, strong ? bold : nullptr);
        sheet.writeText(row, 1, subCategory, strong ? bold : nullptr);
        for (std::size_t column = 0; column < columns.size(); ++column) {
            const int at = Labels + static_cast<int>(column);
            // A share column has no amount and falls to the second test; a figure with neither
            // leaves its cell unwritten. The share comes in tenths of a percent, so 800 is written
            // as 0.8 and shows as 80.0%.
            if (const std::optional<Money> value = BudgetColumnAmount(m_grid, line, columns[column]))
                sheet.writeMoney(row, at, *value, strong ? boldMoney : plain);
            else if (const std::optional<std::int64_t> used = BudgetColumnUsed(m_grid, line, columns[column]))
                sheet.writeNumber(row, at, static_cast<double>(*used) / 1000.0, strong ? boldShare : share);
        }
    }
    return true;
}

} // namespace quillet
