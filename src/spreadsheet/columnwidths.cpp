#include "spreadsheet/columnwidths.h"

#include "spreadsheet/sheet.h"
#include "text/moneytext.h"
#include "text/utf8length.h"

#include <algorithm>

namespace quillet {

namespace {

// Limits cell texts alone: headers, amounts and direct character counts can make a column wider.
constexpr std::size_t WidestText = 60;
// The filter's button beside a header takes about three characters.
constexpr std::size_t HeaderButton = 3;
constexpr double Margin = 1.5;

} // namespace

ColumnWidths::ColumnWidths(int columns) : m_columns(static_cast<std::size_t>(columns)) {}

void ColumnWidths::headers(const std::vector<std::string>& titles)
{
    for (std::size_t column = 0; column < titles.size(); ++column)
        characters(static_cast<int>(column), Utf8Length(titles[column]) + HeaderButton);
}

// A text has at least as many bytes as characters, so one with no more bytes than the present
// width cannot widen the column.
void ColumnWidths::text(int column, std::string_view text)
{
    // Only texts longer than the column so far need their lines counted.
    if (text.size() <= m_columns[static_cast<std::size_t>(column)].characters)
        return;
    std::size_t longest = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        longest = std::max(longest, Utf8Length(text.substr(0, end)));
        // Drops the line and its break; "\r\n" yields an empty line in between, which does not
        // change the longest.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    characters(column, std::min(longest, WidestText));
}

void ColumnWidths::amount(int column, Money value)
{
    record(column, value, nullptr);
}

void ColumnWidths::amount(int column, Money value, const TMoneyFormat& format)
{
    record(column, value, &format);
}

void ColumnWidths::record(int column, Money value, const TMoneyFormat* format)
{
    // A column holds amounts of a few formats at most, one per currency.
    std::vector<Extremes>& amounts = m_columns[static_cast<std::size_t>(column)].amounts;
    const auto found = std::find_if(amounts.begin(), amounts.end(),
                                    [format](const Extremes& extremes) { return extremes.format == format; });
    if (found == amounts.end()) {
        amounts.push_back({format, value, value});
        return;
    }
    found->lowest = std::min(found->lowest, value);
    found->highest = std::max(found->highest, value);
}

void ColumnWidths::characters(int column, std::size_t count)
{
    std::size_t& widest = m_columns[static_cast<std::size_t>(column)].characters;
    widest = std::max(widest, count);
}

void ColumnWidths::apply(Sheet& sheet, const TMoneyFormat& format) const
{
    for (std::size_t column = 0; column < m_columns.size(); ++column) {
        const Column& measured = m_columns[column];
        std::size_t width = measured.characters;
        // In each format the longest amount text is that of the lowest or the highest amount.
        for (const Extremes& amounts : measured.amounts)
            for (const Money value : {amounts.lowest, amounts.highest})
                width =
                    std::max(width, Utf8Length(MoneyText(amounts.format ? *amounts.format : format, value)));
        sheet.setColumnWidth(static_cast<int>(column), static_cast<double>(width) + Margin);
    }
}

} // namespace quillet
