/*
 * Writes the report's table as a sheet, with real dates and numbers where the cells allow it, and
 * a total below. The rows are gone through twice, first to measure the columns and then to write,
 * as widths must be set before any row. Both passes look at the stop flag now and then and return
 * false once it is set, leaving the sheet unfinished.
 */
#include "spreadsheet/transactionssheet.h"

#include "output/fileerror.h"
#include "spreadsheet/columnwidths.h"
#include "spreadsheet/numberformats.h"
#include "spreadsheet/sheet.h"
#include "text/moneytext.h"

#include <cstring>
#include <optional>

namespace quillet {

namespace {

constexpr int ColumnCount = ReportTable::ColumnCount;
constexpr int DateColumn = ReportColumns::DateColumn;
constexpr int RealAmountColumn = ReportColumns::RealAmountColumn;
// How often a long sheet looks whether it is to stop.
constexpr int RowsBetweenStops = 4096;

// These columns are read as amounts from the table, not as text, in both passes.
bool IsAmountColumn(int column)
{
    return column == ReportColumns::AmountColumn || column == RealAmountColumn;
}

// The stored date as a spreadsheet counts days; none for a text that is no
// date, and for days before March 1900, which spreadsheets count one day off.
std::optional<double> SheetDate(std::string_view text)
{
    const std::optional<CalendarDate> date = ParseStoredDate(text);
    if (!date)
        return std::nullopt;
    // The same day count that the About sheet uses, with no fraction, as a stored date has no
    // time.
    const DateValue day = EncodeDate(date->year, date->month, date->day);
    if (day < EncodeDate(1900, 3, 1))
        return std::nullopt;
    return day;
}

} // namespace

bool TransactionsSheet::write(Sheet& sheet, const std::atomic<bool>& stop) const
{
    // The header, the table's rows, then the total.
    const int rows = m_table.rowCount();
    // Row 0 of the table is its header, so a table of 10 rows has data in 1 to 9 and the total
    // goes to row 10.
    const int totalRow = rows;
    // Rows count from 0, so the total's row must stay below SheetRows. Header and total take two
    // rows, which leaves 1048574 for data. Checked first, before anything is written to the sheet.
    if (totalRow >= SheetRows)
        throw ESaveRefused("The report has " + std::to_string(rows - 1) + " rows, more than the " +
                           std::to_string(SheetRows - 2) +
                           " a workbook's sheet holds. Save it as CSV, or narrow it first.");
    // The data rows start at 1, so the first look comes at row 4096 and shorter tables are written
    // without one.
    const auto stopped = [&stop](int row) { return row % RowsBetweenStops == 0 && stop.load(); };

    const std::vector<std::string> titles(ReportColumns::HeaderTexts.begin(),
                                          ReportColumns::HeaderTexts.end());
    ColumnWidths widths(ColumnCount);
    widths.headers(titles);
    // Dates are shown in the number format, so the column needs room for it whatever the stored
    // texts measure.
    widths.characters(DateColumn, std::strlen(DateNumberFormat));
    for (int row = 1; row < rows; ++row) {
        if (stopped(row))
            return false;
        for (int column = 0; column < ColumnCount; ++column) {
            if (!IsAmountColumn(column))
                widths.text(column, m_table.cellText(row, column));
            else if (const std::optional<Money> amount = m_table.amount(row, column))
                widths.amount(column, *amount);
        }
    }
    const Money total = m_table.result()->total();
    // The total can be longer than each amount above it, so it is measured with them.
    widths.amount(RealAmountColumn, total);
    const TMoneyFormat& money = m_table.result()->format();
    widths.apply(sheet, money);

    // The last row given is the last data row, which keeps the total out of the filter and its
    // sorting.
    sheet.writeHeaderRow(titles, rows - 1);
    const CellFormat date = sheet.format({DateNumberFormat});
    const CellFormat amount = sheet.format({MoneyNumberFormat(money)});
    for (int row = 1; row < rows; ++row) {
        if (stopped(row))
            return false;
        for (int column = 0; column < ColumnCount; ++column) {
            if (IsAmountColumn(column)) {
                // A cell without an amount stays empty and is not written as 0.
                if (const std::optional<Money> value = m_table.amount(row, column))
                    sheet.writeMoney(row, column, *value, amount);
                continue;
            }
            const std::string_view text = m_table.cellText(row, column);
            // A date that cannot become a day number is written as the text it is, so nothing is
            // lost from the sheet.
            const std::optional<double> day = column == DateColumn ? SheetDate(text) : std::nullopt;
            if (day)
                sheet.writeNumber(row, column, *day, date);
            else
                sheet.writeText(row, column, text);
        }
    }
    sheet.writeText(totalRow, DateColumn, "Total", sheet.format({{}, true}));
    // SUM, unlike SUBTOTAL, still counts rows the filter hides, so the total stays that of the
    // whole report. The result's own total is stored beside the formula.
    sheet.writeFormula(totalRow, RealAmountColumn, "SUM(" + CellRange(RealAmountColumn, 1, rows - 1) + ")",
                       MoneyNumber(total), sheet.format({MoneyNumberFormat(money), true}));
    return true;
}

} // namespace quillet
