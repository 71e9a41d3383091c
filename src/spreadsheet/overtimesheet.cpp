/*
 * Lays out an over-time grid on one worksheet, the label columns first and the value columns after
 * them. The same list of lines is walked twice: once to measure the columns, whose widths must be
 * set before the first row, and once to write the cells from row 1 down. Both passes read the
 * figure in m_figure and take the money format from the line's block, so the widths fit the
 * amounts that are written.
 */
#include "spreadsheet/overtimesheet.h"

#include "output/fileerror.h"
#include "spreadsheet/columnwidths.h"
#include "spreadsheet/numberformats.h"
#include "spreadsheet/sheet.h"

namespace quillet {

bool OverTimeSheet::write(Sheet& sheet, const std::atomic<bool>&) const
{
    std::vector<std::string> titles = m_grid.labelColumnNames();
    const int labels = static_cast<int>(titles.size());
    const int columns = labels + m_grid.valueColumnCount();
    // Refused before anything is measured or written: with 4 label columns, 16380 value columns
    // still fit and one more does not.
    if (columns > SheetColumns)
        throw ESaveRefused("The grid has " + std::to_string(columns) + " columns, more than the " +
                           std::to_string(SheetColumns) +
                           " a workbook's sheet holds. Save it as CSV, or choose longer periods.");
    for (int column = 0; column < m_grid.valueColumnCount(); ++column)
        titles.push_back(m_grid.valueColumnName(column));
    const std::vector<int> lines = m_grid.everyLine();
    // Each block's amounts in its own currency's format.
    const auto formatOf = [this](int block) -> const TMoneyFormat& {
        const OverTimeBlock& shown = m_grid.blocks()[static_cast<std::size_t>(block)];
        return shown.format ? *shown.format : m_format;
    };

    ColumnWidths widths(static_cast<int>(titles.size()));
    widths.headers(titles);
    for (const int line : lines) {
        const std::vector<std::string> cells = m_grid.labelCells(line);
        for (int column = 0; column < labels; ++column)
            widths.text(column, cells[static_cast<std::size_t>(column)]);
        for (int column = 0; column < m_grid.valueColumnCount(); ++column)
            if (const std::optional<Money> value = m_grid.value(line, column, m_figure))
                widths.amount(labels + column, *value, formatOf(m_grid.blockOf(line)));
    }
    widths.apply(sheet, m_format);

    // The filter ends one row above the last line: 10 lines fill rows 1 to 10, and it covers rows
    // 0 to 9.
    sheet.writeHeaderRow(titles, static_cast<int>(lines.size()) - 1);
    // Must follow writeHeaderRow, which freezes the header row alone and would undo the frozen
    // columns.
    sheet.freezeColumns(labels);
    sheet.groupUnderRowAbove();
    const CellFormat bold = sheet.format({.bold = true});
    std::vector<std::pair<CellFormat, CellFormat>> moneyFormats;
    // One plain and bold pair for each block, in block order, as blockOf indexes this list below.
    for (int block = 0; block < static_cast<int>(m_grid.blocks().size()); ++block) {
        const std::string money = MoneyNumberFormat(formatOf(block));
        moneyFormats.emplace_back(sheet.format({.numberFormat = money}),
                                  sheet.format({.numberFormat = money, .bold = true}));
    }
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const int line = lines[index];
        const int row = static_cast<int>(index) + 1;
        // Totals and headings are bold and stay out of the outline, whatever their depth.
        const bool strong = OverTimeGrid::isTotal(line) || m_grid.line(line).heading;
        if (!strong && m_grid.depth(line) > 0)
            sheet.setRowLevel(row, m_grid.depth(line));
        const std::vector<std::string> cells = m_grid.labelCells(line);
        for (int column = 0; column < labels; ++column)
            sheet.writeText(row, column, cells[static_cast<std::size_t>(column)], strong ? bold : nullptr);
        const auto& [plain, boldMoney] = moneyFormats[static_cast<std::size_t>(m_grid.blockOf(line))];
        // A line without a value in a column leaves the cell empty rather than showing 0.
        for (int column = 0; column < m_grid.valueColumnCount(); ++column)
            if (const std::optional<Money> value = m_grid.value(line, column, m_figure))
                sheet.writeMoney(row, labels + column, *value, strong ? boldMoney : plain);
    }
    return true;
}

} // namespace quillet
