/*
 * Puts cells, looks and page settings into one libxlsxwriter worksheet, with rows and columns
 * counted from 0. Results of the library's calls that can fail pass through CheckWorkbook, which
 * turns an error code into an EFileError. The library sets a row's height and outline level in one
 * call, so the sheet remembers both for the current row, and setRowLevel and writeText each hand
 * on what the other has set.
 */
#include "spreadsheet/sheet.h"

#include "output/fileerror.h"
#include "spreadsheet/sheettext.h"
#include "spreadsheet/workbook.h"
#include "spreadsheet/workbookerror.h"

#include <xlsxwriter.h>

#include <algorithm>

namespace quillet {

namespace {

constexpr std::uint8_t A4Paper = 9;
// Points; spreadsheets allow no higher row.
constexpr double HighestRow = 409;

// Ties the limits callers check against to the library's own, so a differing library stops the
// build.
static_assert(SheetRows == LXW_ROW_MAX && SheetColumns == LXW_COL_MAX);

lxw_row_t Row(int row)
{
    return static_cast<lxw_row_t>(row);
}

lxw_col_t Column(int column)
{
    return static_cast<lxw_col_t>(column);
}

} // namespace

void CheckWorkbook(lxw_error result)
{
    if (result == LXW_NO_ERROR)
        return;
    // The library's files and archive could not be written, as on a full disk: a write error like any other.
    if (result >= LXW_ERROR_CREATING_XLSX_FILE && result <= LXW_ERROR_ZIP_CLOSE)
        throw EFileError(StreamWriteError);
    throw EFileError(lxw_strerror(result));
}

CellFormat Sheet::format(const CellLook& look)
{
    return m_book->format(look);
}

void Sheet::setColumnWidth(int column, double width)
{
    CheckWorkbook(worksheet_set_column(m_sheet, Column(column), Column(column), width, nullptr));
}

void Sheet::writeHeaderRow(const std::vector<std::string>& titles, int lastRow)
{
    const lxw_col_t lastColumn = Column(static_cast<int>(titles.size()) - 1);
    worksheet_freeze_panes(m_sheet, 1, 0);
    CheckWorkbook(worksheet_autofilter(m_sheet, 0, 0, Row(lastRow), lastColumn));
    worksheet_set_landscape(m_sheet);
    worksheet_set_paper(m_sheet, A4Paper);
    // One page across and, by the 0, as many down as the rows need.
    worksheet_fit_to_pages(m_sheet, 1, 0);
    CheckWorkbook(worksheet_repeat_rows(m_sheet, 0, 0));
    const CellFormat header = format({{}, true, true});
    for (std::size_t column = 0; column < titles.size(); ++column)
        writeText(0, static_cast<int>(column), titles[column], header);
}

void Sheet::freezeColumns(int count)
{
    // Each call replaces the panes set before, so the header row is given again.
    worksheet_freeze_panes(m_sheet, 1, Column(count));
}

void Sheet::groupUnderRowAbove()
{
    // The first LXW_FALSE puts the fold marks above a group's rows instead of below them.
    worksheet_outline_settings(m_sheet, LXW_TRUE, LXW_FALSE, LXW_TRUE, LXW_FALSE);
}

void Sheet::setRowLevel(int row, int level)
{
    // A row already made higher for a text of several lines keeps its height.
    shapeRow(row, level, row == m_row ? m_rowLines : 1);
}

void Sheet::shapeRow(int row, int level, std::size_t lines)
{
    m_row = row;
    m_rowLevel = level;
    m_rowLines = lines;
    lxw_row_col_options options{};
    options.level = static_cast<std::uint8_t>(level);
    // At the library's default of 15 points a line, 27 lines give 405 points, while 28 would give
    // 420 and are held to 409.
    const double height = std::min(LXW_DEF_ROW_HEIGHT * static_cast<double>(lines), HighestRow);
    CheckWorkbook(worksheet_set_row_opt(m_sheet, Row(row), height, nullptr, &options));
}

void Sheet::writeText(int row, int column, std::string_view text, CellFormat format)
{
    if (text.empty() && !format)
        return;
    // Only a text without a look of its own gets broken lines and a higher row; one with a look,
    // such as a bold title, leaves the row's height alone.
    if (!format && text.find('\n') != std::string_view::npos) {
        if (!m_lines)
            m_lines = m_book->format({{}, false, false, true});
        format = m_lines;
        const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
        // The first such text of a row without a level starts it at level 0. Later ones can only
        // raise the height, so the cell with the most lines decides it.
        if (row != m_row)
            shapeRow(row, 0, lines);
        else if (lines > m_rowLines)
            shapeRow(row, m_rowLevel, lines);
    }
    CheckWorkbook(
        worksheet_write_string(m_sheet, Row(row), Column(column), SheetText(text, m_text).c_str(), format));
}

void Sheet::writeNumber(int row, int column, double value, CellFormat format)
{
    CheckWorkbook(worksheet_write_number(m_sheet, Row(row), Column(column), value, format));
}

void Sheet::writeMoney(int row, int column, Money value, CellFormat format)
{
    writeNumber(row, column, MoneyNumber(value), format);
}

void Sheet::writeFormula(int row, int column, const std::string& formula, double value, CellFormat format)
{
    CheckWorkbook(worksheet_write_formula_num(m_sheet, Row(row), Column(column), ("=" + formula).c_str(),
                                              format, value));
}

double MoneyNumber(Money value)
{
    // The count is exact up to 2^53 and the division rounds once: the double nearest to the amount.
    return static_cast<double>(value) / 10000.0;
}

std::string CellRange(int column, int firstRow, int lastRow)
{
    std::string letters;
    // Letters have no zero, hence the 1 taken off before each division. Column 27 starts as 28: 27
    // % 26 gives B, 27 / 26 leaves 1, which gives A in front, so "AB".
    for (int rest = column + 1; rest > 0; rest = (rest - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (rest - 1) % 26));
    return letters + std::to_string(firstRow + 1) + ":" + letters + std::to_string(lastRow + 1);
}

} // namespace quillet
