#pragma once

#include "text/money.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

class Sheet;

// The width each column of a sheet needs for its header and its cells, measured
// before the rows are written, as the sheet wants its columns first.
class ColumnWidths
{
public:
    explicit ColumnWidths(int columns);

    // The header row's titles, from the first column on, with room for the filter's button beside each.
    void headers(const std::vector<std::string>& titles);
    // The longest line of the text, up to a width that still leaves room for other columns.
    void text(int column, std::string_view text);
    void amount(int column, Money value);
    // An amount written in a format of its own rather than the one apply is given;
    // the format must outlive apply.
    void amount(int column, Money value, const TMoneyFormat& format);
    void characters(int column, std::size_t count);

    // Sets the widths; amounts as the money settings write them.
    void apply(Sheet& sheet, const TMoneyFormat& format) const;

private:
    // The lowest and highest amount of a column written in one format (none: apply's).
    struct Extremes
    {
        const TMoneyFormat* format = nullptr;
        Money lowest = 0;
        Money highest = 0;
    };
    struct Column
    {
        std::size_t characters = 0;
        std::vector<Extremes> amounts;
    };

    void record(int column, Money value, const TMoneyFormat* format);
    std::vector<Column> m_columns;
};

} // namespace quillet
