/*
 * Writes a summary's groups as outline rows, each with its names, count and three amounts, and
 * then the total if there is one. The widths are measured over the same lines first, since the
 * sheet takes them before its rows. The depth-first order of the lines carries the structure: a
 * group's sub-groups are the deeper lines straight after it, and their rows become the range of
 * its formulas.
 */
#include "spreadsheet/summarysheet.h"

#include "spreadsheet/columnwidths.h"
#include "spreadsheet/numberformats.h"
#include "spreadsheet/sheet.h"

#include <array>

namespace quillet {

namespace {

constexpr int ValueColumns = 4;

// In the order of the last four titles, as the values are placed by their position here.
std::array<double, ValueColumns> Values(const SummarySheetLine& line)
{
    return {static_cast<double>(line.count), MoneyNumber(line.moneyIn), MoneyNumber(line.moneyOut),
            MoneyNumber(line.net)};
}

} // namespace

bool SummarySheet::write(Sheet& sheet, const std::atomic<bool>&) const
{
    const int columns = static_cast<int>(m_data.titles.size());
    // The titles before the last four are level columns; each line, and the total if shown, needs
    // a name for every one.
    const int levels = columns - ValueColumns;
    const int lines = static_cast<int>(m_data.lines.size());
    const int totalRow = lines + 1;
    // Refers into m_data, so the format lives until apply, as ColumnWidths needs.
    const auto formatOf = [this](const SummarySheetLine& line) -> const TMoneyFormat& {
        return line.format ? *line.format : m_data.format;
    };

    ColumnWidths widths(columns);
    widths.headers(m_data.titles);
    // The step past the last line stands for the total, so its often longer amounts widen the
    // columns too.
    for (std::size_t index = 0; index <= m_data.lines.size(); ++index) {
        if (index == m_data.lines.size() && !m_data.hasTotal)
            break;
        const SummarySheetLine& line = index < m_data.lines.size() ? m_data.lines[index] : m_data.total;
        for (int level = 0; level < levels; ++level)
            widths.text(level, line.names[static_cast<std::size_t>(level)]);
        widths.characters(levels, std::to_string(line.count).size());
        widths.amount(levels + 1, line.moneyIn, formatOf(line));
        widths.amount(levels + 2, line.moneyOut, formatOf(line));
        widths.amount(levels + 3, line.net, formatOf(line));
    }
    widths.apply(sheet, m_data.format);

    // The filter ends at the last group's row, which keeps the total outside it.
    sheet.writeHeaderRow(m_data.titles, lines);
    sheet.groupUnderRowAbove();
    const std::string money = MoneyNumberFormat(m_data.format);
    const std::array<CellFormat, ValueColumns> plain = {nullptr, sheet.format({.numberFormat = money}),
                                                        sheet.format({.numberFormat = money}),
                                                        sheet.format({.numberFormat = money})};
    const CellFormat bold = sheet.format({.bold = true});
    const CellFormat boldMoney = sheet.format({.numberFormat = money, .bold = true});
    const std::array<CellFormat, ValueColumns> total = {bold, boldMoney, boldMoney, boldMoney};
    // The looks of a line's count and amounts, bold for the total.
    const auto looks = [&](const SummarySheetLine& line, bool isTotal) {
        if (!line.format)
            return isTotal ? total : plain;
        // The count keeps the general look; only the three amounts take the line's own currency
        // format.
        const CellFormat own =
            sheet.format({.numberFormat = MoneyNumberFormat(*line.format), .bold = isTotal});
        return std::array<CellFormat, ValueColumns>{isTotal ? bold : nullptr, own, own, own};
    };

    // Writes a line's values: SUBTOTAL formulas over the rows first to last when there are any.
    const auto writeValues = [&](int row, const SummarySheetLine& line, bool isTotal, int first, int last) {
        const std::array<double, ValueColumns> values = Values(line);
        const std::array<CellFormat, ValueColumns> formats = looks(line, isTotal);
        for (int value = 0; value < ValueColumns; ++value) {
            const int column = levels + value;
            // SUBTOTAL's function 9 is a sum that leaves out rows hidden by the filter, yet still
            // counts those in folded groups. An empty range, first beyond last, means there is
            // nothing below to add up, and the plain numbers are written.
            if (first <= last)
                sheet.writeFormula(row, column, "SUBTOTAL(9," + CellRange(column, first, last) + ")",
                                   values[value], formats[value]);
            else
                sheet.writeNumber(row, column, values[value], formats[value]);
        }
    };

    for (int index = 0; index < lines; ++index) {
        const SummarySheetLine& line = m_data.lines[static_cast<std::size_t>(index)];
        const int row = index + 1;
        // The sheet's level 0 means no group, so the first level of groups becomes outline level
        // 1.
        sheet.setRowLevel(row, line.level + 1);
        for (int level = 0; level < levels; ++level)
            sheet.writeText(row, level, line.names[static_cast<std::size_t>(level)]);
        // Counts as a row number, one more than the index of the last deeper line. With levels 0,
        // 1, 1, 0, the first group is in row 1 and ends with last at 3, so its formulas cover rows
        // 2 to 3. The fourth is in row 4 and last stays 4, so its range from 5 is empty.
        int last = index + 1;
        while (last < lines && m_data.lines[static_cast<std::size_t>(last)].level > line.level)
            ++last;
        writeValues(row, line, false, row + 1, last);
    }
    if (!m_data.hasTotal)
        return true;
    for (int level = 0; level < levels; ++level)
        sheet.writeText(totalRow, level, m_data.total.names[static_cast<std::size_t>(level)], bold);
    // Spans all group rows, as SUBTOTAL skips the SUBTOTAL cells among them; without lines the
    // range 1 to 0 is empty and the stored numbers are written.
    writeValues(totalRow, m_data.total, true, 1, lines);
    return true;
}

} // namespace quillet
