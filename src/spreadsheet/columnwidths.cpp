#include "spreadsheet/columnwidths.h"

#include "spreadsheet/sheet.h"
#include "text/moneytext.h"
#include "text/utf8length.h"

#include <algorithm>

namespace quillet {

namespace {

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

void ColumnWidths::text(int column, std::string_view text)
{
    // Only texts longer than the column so far need their lines counted.
    if (text.size() <= m_columns[static_cast<std::size_t>(column)].characters)
        return;
    std::size_t longest = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        longest = std::max(longest, Utf8Length(text.substr(0, end)));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    characters(column, std::min(longest, WidestText));
}

void ColumnWidths::amount(int column, Money value)
{
    Column& measured = m_columns[static_cast<std::size_t>(column)];
    measured.lowest = measured.hasAmount ? std::min(measured.lowest, value) : value;
    measured.highest = measured.hasAmount ? std::max(measured.highest, value) : value;
    measured.hasAmount = true;
}

void ColumnWidths::amount(int column, Money value, const TMoneyFormat& format)
{
    characters(column, Utf8Length(MoneyText(format, value)));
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
        // The longest amount text is that of the lowest or the highest amount.
        if (measured.hasAmount)
            for (const Money value : {measured.lowest, measured.highest})
                width = std::max(width, Utf8Length(MoneyText(format, value)));
        sheet.setColumnWidth(static_cast<int>(column), static_cast<double>(width) + Margin);
    }
}

} // namespace quillet
