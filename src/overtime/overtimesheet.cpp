/*
 * Lays an over-time grid out as a spreadsheet in two passes over the same lines, the totals line
 * last. The first pass measures titles, labels and amounts to set the column widths; the second
 * writes the cells. Both take their texts and figures from the grid, so the widths match what is
 * written.
 */
#include "overtime/overtimesheet.h"

#include "spreadsheet/columnwidths.h"
#include "spreadsheet/numberformats.h"
#include "spreadsheet/sheet.h"

namespace quillet {

bool OverTimeSheet::write(Sheet& sheet, const std::atomic<bool>&) const
{
    std::vector<std::string> titles = m_grid.labelColumnNames();
    const int labels = static_cast<int>(titles.size());
    // The value columns follow the label columns, so value column c is sheet column labels + c:
    // with 2 labels and 12 months, Total (c = 12) lands in column 14 and Average in 15.
    for (int column = 0; column < m_grid.valueColumnCount(); ++column)
        titles.push_back(m_grid.valueColumnName(column));
    const int lines = m_grid.lineCount();
    // The sheet's row of each grid line: the header first, the totals line last.
    const auto rowOf = [lines](int line) { return line == OverTimeGrid::TotalLine ? lines + 1 : line + 1; };
    const auto eachLine = [lines](const auto& visit) {
        for (int line = 0; line < lines; ++line)
            visit(line);
        visit(OverTimeGrid::TotalLine);
    };

    ColumnWidths widths(static_cast<int>(titles.size()));
    widths.headers(titles);
    eachLine([&](int line) {
        const std::vector<std::string> cells = m_grid.labelCells(line);
        for (int column = 0; column < labels; ++column)
            widths.text(column, cells[static_cast<std::size_t>(column)]);
        for (int column = 0; column < m_grid.valueColumnCount(); ++column)
            if (const std::optional<Money> value = m_grid.value(line, column, m_figure))
                widths.amount(labels + column, *value);
    });
    widths.apply(sheet, m_format);

    sheet.writeHeaderRow(titles, lines);
    sheet.freezeColumns(labels);
    sheet.groupUnderRowAbove();
    const std::string money = MoneyNumberFormat(m_format);
    const CellFormat plain = sheet.format({money});
    const CellFormat bold = sheet.format({{}, true});
    const CellFormat boldMoney = sheet.format({money, true});
    eachLine([&](int line) {
        const int row = rowOf(line);
        const bool total = line == OverTimeGrid::TotalLine;
        if (!total && m_grid.line(line).parent >= 0)
            sheet.setRowLevel(row, 1);
        const std::vector<std::string> cells = m_grid.labelCells(line);
        for (int column = 0; column < labels; ++column)
            sheet.writeText(row, column, cells[static_cast<std::size_t>(column)], total ? bold : nullptr);
        // A figure without a value is skipped, so its cell stays empty and can be told from a sum
        // of zero.
        for (int column = 0; column < m_grid.valueColumnCount(); ++column)
            if (const std::optional<Money> value = m_grid.value(line, column, m_figure))
                sheet.writeMoney(row, labels + column, *value, total ? boldMoney : plain);
    });
    return true;
}

} // namespace quillet
