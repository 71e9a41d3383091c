/*
 * Writes table rows as tab-separated lines under the header row, quoting cells that would break
 * the layout.
 */
#include "report/rowcopy.h"

#include "report/reporttable.h"

#include <string_view>

namespace quillet {

namespace {

// A quote inside a quoted cell is doubled: a"b becomes "a""b".
void AppendCell(std::string& text, std::string_view cell)
{
    if (cell.find_first_of("\t\r\n\"") == std::string_view::npos) {
        text += cell;
        return;
    }
    text += '"';
    for (const char c : cell) {
        if (c == '"')
            text += '"';
        text += c;
    }
    text += '"';
}

void AppendRow(std::string& text, const ReportTable& table, int row)
{
    for (int column = 0; column < ReportTable::ColumnCount; ++column) {
        if (column > 0)
            text += '\t';
        // Appended at once, since an amount's text lasts only until that column is next asked for.
        AppendCell(text, table.cellText(row, column));
    }
    text += '\n';
}

} // namespace

std::string TabSeparatedRows(const ReportTable& table, const std::vector<int>& rows)
{
    std::string text;
    AppendRow(text, table, 0);
    // An empty list means the whole table; otherwise rows follow the list's order, repeats
    // included.
    if (rows.empty()) {
        for (int row = 1; row < table.rowCount(); ++row)
            AppendRow(text, table, row);
    }
    for (const int row : rows)
        AppendRow(text, table, row);
    return text;
}

} // namespace quillet
