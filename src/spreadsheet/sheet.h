#pragma once

#include "text/money.h"

#include <compare>
#include <string>
#include <string_view>
#include <vector>

struct lxw_worksheet;
struct lxw_format;

namespace quillet {

class Workbook;

// How a cell looks: its number format (empty: the spreadsheet's general one),
// bold or not, the header's colour, and lines broken where the text breaks them.
struct CellLook
{
    std::string numberFormat;
    bool bold = false;
    bool header = false;
    bool lines = false;

    auto operator<=>(const CellLook&) const = default;
};

// The rows a sheet holds, the header and the total included, and its columns.
inline constexpr int SheetRows = 1048576;
inline constexpr int SheetColumns = 16384;

// A look made in the workbook, for the cells of a sheet; null is the plain look.
using CellFormat = lxw_format*;

// One worksheet of a Workbook. Rows are written top to bottom: the sheet keeps
// only the row being written, so a row once left cannot be written again. Rows
// and columns count from 0. A failure throws EFileError with the library's text for it.
class Sheet
{
public:
    Sheet(Workbook& book, lxw_worksheet* sheet) : m_book(&book), m_sheet(sheet) {}

    CellFormat format(const CellLook& look);

    // Widths are in characters of the spreadsheet's standard font; set them before the first row.
    void setColumnWidth(int column, double width);
    // A table's first row: the titles bold on the header colour, kept in view while
    // the rest scrolls, with a filter over the rows up to lastRow; printed across
    // the paper on every page, the columns fitted to its width.
    void writeHeaderRow(const std::vector<std::string>& titles, int lastRow);
    // The first columns stay in view as well, beside the header row, while the rest scrolls across.
    void freezeColumns(int count);
    // Outline groups are folded from the row above them, where their parent group is.
    void groupUnderRowAbove();

    // The outline level of a row: 0 for none, 1 for the outermost group.
    void setRowLevel(int row, int level);
    // Always text, never a formula, whatever the text begins with. An empty text
    // with no look writes nothing; a text of several lines without one shows
    // them, its row as high as they need.
    void writeText(int row, int column, std::string_view text, CellFormat format = nullptr);
    void writeNumber(int row, int column, double value, CellFormat format = nullptr);
    void writeMoney(int row, int column, Money value, CellFormat format);
    // 'formula' without its "=", with the value it gives stored beside it, so the
    // spreadsheet shows it before any recalculation.
    void writeFormula(int row, int column, const std::string& formula, double value, CellFormat format);

private:
    // The row's height and level, as they are now for the row being written.
    void shapeRow(int row, int level, std::size_t lines);

    Workbook* m_book;
    lxw_worksheet* m_sheet;
    std::string m_text;
    CellFormat m_lines = nullptr;
    int m_row = -1;
    int m_rowLevel = 0;
    std::size_t m_rowLines = 1;
};

// A money amount as a spreadsheet number.
double MoneyNumber(Money value);

// "C2:C40" for column 2, rows 1 to 39.
std::string CellRange(int column, int firstRow, int lastRow);

} // namespace quillet
