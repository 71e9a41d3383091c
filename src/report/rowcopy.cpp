/*
 * Writes table rows into one string, header first, taking each cell's text from ReportTable. Both
 * overloads share one loop, which a callback can stop.
 */
#include "report/rowcopy.h"

#include "report/reporttable.h"

#include <algorithm>
#include <string_view>

namespace quillet {

namespace {

void AppendCell(std::string& text, std::string_view cell)
{
    if (cell.find_first_of("\t\r\n\"") == std::string_view::npos) {
        text += cell;
        return;
    }
    text += '"';
    for (const char c : cell) {
        // A quote is written twice inside the quoted cell, so a"b becomes "a""b".
        if (c == '"')
            text += '"';
        text += c;
    }
    text += '"';
}

void AppendRow(std::string& text, const ReportTable& table, int row)
{
    for (int column = 0; column < table.columnCount(); ++column) {
        if (column > 0)
            text += '\t';
        AppendCell(text, table.cellText(row, column));
    }
    text += '\n';
}

} // namespace

std::size_t CopiedRowCount(const ReportTable& table, const std::vector<int>& rows)
{
    // No row numbers means every table row below the header, including the row that stopped a
    // fill.
    return rows.empty() ? static_cast<std::size_t>(std::max(table.rowCount() - 1, 0)) : rows.size();
}

std::string TabSeparatedRows(const ReportTable& table, const std::vector<int>& rows)
{
    // The callback never stops the copy, so the optional holds a text and can be dereferenced.
    return *TabSeparatedRows(table, rows, [](std::size_t) { return true; });
}

std::optional<std::string> TabSeparatedRows(const ReportTable& table, const std::vector<int>& rows,
                                            const CopyGoOn& goOn)
{
    const std::size_t count = CopiedRowCount(table, rows);
    std::string text;
    AppendRow(text, table, 0);
    for (std::size_t i = 0; i < count; ++i) {
        // Asked at i = 0, 4096, 8192 and so on; stopping discards the text built so far.
        if (i % CopyStepRows == 0 && !goOn(i))
            return std::nullopt;
        AppendRow(text, table, rows.empty() ? static_cast<int>(i) + 1 : rows[i]);
    }
    return text;
}

} // namespace quillet
